// The drive through the fog toward the house.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E05MANSION(Scene& s) {
  s.background();
  startFog(s, {{"ENEBLINA", 0, 30, 4}, {"ENEBLINAB", 180, 15, 2}});
  s.exit("way-to-door", {95, 200, 300, 120}, "E06PUERTA");
  s.backArrow("E02CASETA");
}

}  // namespace act1
