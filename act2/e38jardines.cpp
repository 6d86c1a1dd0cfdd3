// The gardens behind the manor's kitchen, the hub of the act: the birds'
// corner, the storehouse, the fountain and the wine cellar's entrance, whose
// two spots lead to the same place. Nothing here plays a sound or changes.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

void E38JARDINES(Scene& s) {
  s.background("Graficos/E38JARDINBG.jpg");
  s.exit("birds", {88, 136, 37, 138}, "E37PAJAROS");
  s.exit("storehouse", {380, 114, 97, 139}, "E53BODEGA");
  s.exit("fountain", {222, 66, 152, 111}, "E39FUENTE");
  s.exit("cellar", {1, 46, 200, 85}, "E56EVINOS");
  s.exit("cellar-steps", {134, 131, 65, 33}, "E56EVINOS");
  s.backArrow("E22COCINA");
}

}  // namespace act2
