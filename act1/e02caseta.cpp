// Outside the guard's cabin, in drifting fog: the door leads in, the drive
// on toward the house.

#include "act1/act1.h"
#include "act1/fog.h"
#include "core/patterns/patterns.h"

namespace act1 {

using namespace patterns;

std::shared_ptr<eng::Group> E02CASETA() {
  auto scene = Scene::enter("E02CASETA");
  Scene* s = scene.get();
  s->background();
  startFog(*s, {{"ENEBLINA", 165, 20, 4}});
  s->hotspot("cabin-door", {345, 40, 95, 145}, [s] { s->leave("E03INTCASETA"); });
  s->hotspot("drive", {17, 15, 300, 170}, [s] { s->leave("E05MANSION"); });
  s->backArrow("E01PORTONES");
  return scene;
}

}  // namespace act1
