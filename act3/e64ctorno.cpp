// The workshop: a crowbar on the floor, the engineer's note, machinery no
// one explains, and the lathe further in.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

void E64CTORNO(Scene& s) {
  s.background();
  auto* crowbar = s.picture("crowbar", "Graficos/e64barra.png", {363.5, 234, 100, 68});
  Banner& found = s.banner(
      {.name = "crowbar-found",
       .lines = {{"Una barra de metal , esto puede ser util", "I found a crowbar, it can be useful"}},
       .guard = Guard::None,
       .clearsOthers = false});
  Banner& machinery = s.banner(
      {.name = "machinery",
       .lines = {{"Para que serviran todas estas maquinarias", "What are all these machineries for?"}},
       .holdMs = 4500,
       .guard = Guard::Band,
       .clearsOthers = false});
  found.clears(machinery);
  machinery.clears(found);
  s.pickUp({.item = "barra", .taken = "barratomada", .picture = crowbar, .banner = &found});
  s.document("engineers-note", {101, 209, 64, 44}, "epingeniero");
  s.hotspot("machinery", {72, 0, 168, 205}, [&machinery] { machinery.show(); });
  s.exit("lathe", {260, 55, 196, 173}, "E65TORNO");
  s.backArrow("E63COMPLEJOS");
}

}  // namespace act3
