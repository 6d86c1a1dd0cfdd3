// The drive through the fog toward the house.

#include "act1/act1.h"
#include "act1/fog.h"
#include "core/patterns/patterns.h"

namespace act1 {

using namespace patterns;

std::shared_ptr<eng::Group> E05MANSION() {
  auto scene = Scene::enter("E05MANSION");
  Scene* s = scene.get();
  s->background();
  startFog(*s, {{"ENEBLINA", 0, 30, 4}, {"ENEBLINAB", 180, 15, 2}});
  s->hotspot("way-to-door", {95, 200, 300, 120}, [s] { s->leave("E06PUERTA"); });
  s->backArrow("E02CASETA");
  return scene;
}

}  // namespace act1
