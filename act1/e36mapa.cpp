// The treasure map behind the painting, close up: the first visit
// photographs it into the notebook; a touch on the map says what it is.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E36MAPA(Scene& s) {
  s.background();
  s.cluePhoto("pista3a").take();
  Banner& looks = s.banner({.name = "treasure-map",
                            .lines = {{"Parece el mapa de un tesoro oculto", "This looks like a hidden treasure map"}},
                            .guard = Guard::Band});
  s.hotspot("map", {84, 14, 385, 251}, [&looks] { looks.show(); });
  s.backArrow("E35OSPREL");
}

}  // namespace act1
