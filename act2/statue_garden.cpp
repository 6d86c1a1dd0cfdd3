// The statue garden beside the fountain: the engraving, and the three
// virtues' statues, each with its inscription and its base.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

void E42BELLEZA(Scene& s) {
  s.background();
  s.exit("engraving", {263, 78, 61, 215}, "E41GRABADO");
  s.exit("courage", {0, 59, 76, 148}, "E50SCORAJE");
  s.exit("bravery", {329, 45, 67, 146}, "E44SVALOR");
  s.exit("greatness", {425, 39, 55, 199}, "E47SGRANDEZA");
  s.backArrow("E39FUENTE");
}

// The engraving's words are in the picture, one per language.
void E41GRABADO(Scene& s) {
  s.background(game::text("idioma") == "es" ? "Graficos/E41GRABADOBGe.jpg" : "Graficos/E41GRABADOBG.jpg");
  s.backArrow("E42BELLEZA");
}

void E44SVALOR(Scene& s) { statueView(s, kBravery); }
void E45EVALOR(Scene& s) { offeringCloseUp(s, kBravery); }
void E46BVALOR(Scene& s) { statueBase(s, kBravery); }
void E47SGRANDEZA(Scene& s) { statueView(s, kGreatness); }
void E49EGRANDEZA(Scene& s) { offeringCloseUp(s, kGreatness); }
void E48BGRANDEZA(Scene& s) { statueBase(s, kGreatness); }
void E50SCORAJE(Scene& s) { statueView(s, kCourage); }
void E51ECORAJE(Scene& s) { offeringCloseUp(s, kCourage); }
void E52BCORAJE(Scene& s) { statueBase(s, kCourage); }

}  // namespace act2
