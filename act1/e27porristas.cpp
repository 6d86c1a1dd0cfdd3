// The cheerleaders' team photo, close up: its first showing puts it into
// the notebook as a clue; a touch on it earns a remark about the poses.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E27PORRISTAS(Scene& s) {
  s.background();
  CluePhoto& photo = s.cluePhoto("pista1b");
  Banner& poses = s.banner(
      {.name = "photo",
       .kind = BannerKind::Remark,
       .lines = {{"Un grupo de porristas posando en diferentes", "A group of cheerleaders  posing in different"},
                 {"posiciones, me pregunto si significaran algo", "positions, I wonder if that means something"}},
       .holdMs = 3500,
       .guard = Guard::Band});
  s.hotspot("photo", {36, 26, 408, 171}, [&poses] { poses.show(); });
  s.backArrow("E26HABITACIONI", {.tray = Tray::AsItWas});
  photo.take();
}

}  // namespace act1
