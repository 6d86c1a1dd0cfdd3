// The card reader that the emblem frame uncovered. The blue keycard calls
// the elevator: the hall's elevator door stands open from then on.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E09PANEL(Scene& s) {
  Sound accepted = s.sound("Audio/ubip.wav");
  Sound refused = s.sound("Audio/wrong.wav");
  s.background();
  // Starts hidden by visibility, not alpha, so the effect below has to set visible to bring it up.
  auto* card = s.picture("keycard", "Graficos/e09tarjeta.png", {165, 100, 190, 60},
                         shownWhen("teinsertada", Look::Hidden));
  Banner& needsCard = s.banner({.name = "needs-keycard",
                                .kind = BannerKind::Remark,
                                .lines = {{"Parece que necesito una tarjeta", "It seems that some kind of keycard"},
                                          {"de acceso para llamar al elevador", "is needed to call the elevator"}},
                                .holdMs = 3500,
                                .fadeOutMs = 1000,
                                .guard = Guard::FirstLine});
  // The slot takes touches only until the card is in; a later visit has the card's picture but no
  // spot, so neither the remark nor the refusal sound can come again.
  if (!game::flag("teinsertada")) {
    auto* slot = s.hotspot("card-slot", {117, 38, 270, 104});
    s.use({.spot = slot,
           .item = "card",
           .done = "teinsertada",
           .sound = accepted,
           .effect =
               [card] {
                 card->visible = true;
                 // The hall reads this flag, not the card's own, to swap the closed elevator door
                 // for an exit.
                 game::set("eabierto", 1);
               },
           .refusal = &needsCard,
           .refusalSound = refused});
  }
  s.backArrow("E07VESTIBULO", {.place = {30, 215, 58, 58}});
}

}  // namespace act1
