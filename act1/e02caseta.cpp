// Outside the guard's cabin, in drifting fog: the door leads in, the drive
// on toward the house.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E02CASETA(Scene& s) {
  s.background();
  startFog(s, {{"ENEBLINA", 165, 20, 4}});
  s.exit("cabin-door", {345, 40, 95, 145}, "E03INTCASETA");
  s.exit("drive", {17, 15, 300, 170}, "E05MANSION");
  s.backArrow("E01PORTONES");
}

}  // namespace act1
