// The left-hand bedroom: the bed, the team photo on the wall above it and
// the wooden mechanism of discs beside it.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E26HABITACIONI(Scene& s) {
  s.background();
  Banner& bed = s.banner(
      {.name = "bed",
       .lines = {{"No parece haber nada relevante en esta cama", "There seems to be nothing relevant about this bed"}},
       .size = 18,
       .holdMs = 4500,
       .fadeOutMs = 1500,
       .guard = Guard::Band,
       .bandAlpha = 0.6});
  s.hotspot("bed", {116, 118, 153, 129}, [&bed] { bed.show(); });
  s.exit("wall-photo", {116, 17, 108, 73}, "E27PORRISTAS");
  s.exit("mechanism", {269, 136, 66, 60}, "E26PUZZLE");
  s.backArrow("E24HABITACIONES", {.transition = Transition::SlideFromRight});
}

}  // namespace act1
