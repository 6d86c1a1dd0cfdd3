// The three lions of the fountain, close up. Each takes one of the statue
// garden's medallions in the slot above it (courage left, bravery middle,
// greatness right) and then spouts water; with the third in place the
// bushes below the fountain move aside and the game goes on to the safe.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

namespace {

struct Lion {
  Field placed;
  ItemStem medallion;
  ItemStem others[2];
  const char* picture;
  Box medallionBox;
  const char* jet;
  double jetX;
  Box spot;
  const char* name;
};

// Left, middle, right.
const Lion kLions[] = {
    {"l1colocado",
     "medallonc",
     {"medallonv", "medallong"},
     "Graficos/e40leon1.png",
     {79.5, 72, 69, 173},
     "ECASCADAA",
     110,
     {75, 66, 77, 77},
     "lion-left"},
    {"l2colocado",
     "medallonv",
     {"medallonc", "medallong"},
     "Graficos/e40leon2.png",
     {204, 70, 68, 175},
     "ECASCADAB",
     235,
     {200, 65, 77, 77},
     "lion-middle"},
    {"l3colocado",
     "medallong",
     {"medallonc", "medallonv"},
     "Graficos/e40leon3.png",
     {326.5, 72, 68, 171},
     "ECASCADAC",
     360,
     {323, 66, 77, 77},
     "lion-right"},
};
constexpr double kJetY = 240;

}  // namespace

void E40LEONES(Scene& s) {
  s.background();
  // The medallions, drawn right to left.
  eng::Image* medallion[3];
  for (int i = 2; i >= 0; --i)
    medallion[i] = s.picture(std::string(kLions[i].name) + "-medallion", kLions[i].picture, kLions[i].medallionBox,
                             shownWhen(kLions[i].placed, Look::Hidden));

  // The water over the medallions, one jet per lion, running for each lion served.
  s.ownsChannel(kWaterChannel);
  Sound water = s.sound("Audio/sagua.wav");
  Sound placedSound = s.sound("Audio/ccaballero.wav");
  eng::Emitter* jet[3];
  for (int i = 0; i < 3; ++i) jet[i] = makeFountainJet(s, kLions[i].jet, kLions[i].jetX, kJetY);
  for (int i = 0; i < 3; ++i)
    if (game::flag(kLions[i].placed)) {
      startWaterLoop(s, water);
      startJet(jet[i]);
    }

  eng::Image* arrow = s.backArrow("E39FUENTE");

  // Four bands of their own, below all their lines; none clears another.
  BannerBand& finalBand = s.band("final-band");
  BannerBand& placedBand = s.band("placed-band");
  BannerBand& misfitBand = s.band("misfit-band");
  BannerBand& hintBand = s.band("hint-band");
  Banner& opened = s.banner(
      {.name = "final",
       .lines = {{"Al colocar los medallones, los arbustos bajo la", "By placing the medallions, the bushes under"},
                 {"fuente se mueven revelando una caja fuerte", "the fountain move revealing a hidden safe"}},
       .size = 18,
       .holdMs = 4000,
       .guard = Guard::None,
       .clearsOthers = false,
       .band = &finalBand});
  Banner& placed = s.banner({.name = "placed",
                             .lines = {{"Al colocar el medallon se activo una de las fuentes",
                                        "By placing the medallion, water starts running from the lion below"}},
                             .size = 18,
                             .holdMs = 3500,
                             .guard = Guard::None,
                             .clearsOthers = false,
                             .form = BannerForm::Wrapped,
                             .band = &placedBand});
  Banner& misfit = s.banner(
      {.name = "does-not-fit",
       .lines = {{"Parece que este medallon no encaja aqui", "It seems that this medallion does not fit here"}},
       .size = 18,
       .guard = Guard::Band,
       .clearsOthers = false,
       .band = &misfitBand});
  Banner& hint = s.banner(
      {.name = "hint",
       .kind = BannerKind::Remark,
       .lines = {{"Hay algunos espacios vacios sobre estos leones", "There are some empty spaces above the lions. It"},
                 {"Parece que algo pudiera colocarse en ellos", "seems as though something could be placed into them"}},
       .size = 17,
       .holdMs = 4500,
       .fadeOutMs = 1000,
       .guard = Guard::Band,
       .clearsOthers = false,
       .band = &hintBand});

  for (int i = 0; i < 3; ++i) {
    const Lion& lion = kLions[i];
    if (game::flag(lion.placed)) continue;
    auto* spot = s.hotspot(lion.name, lion.spot);
    eng::Image* picture = medallion[i];
    eng::Emitter* own = jet[i];
    auto misfitAnswer = [&misfit] { misfit.show(); };
    s.use({.spot = spot,
           .item = lion.medallion,
           .done = lion.placed,
           .sound = placedSound,
           .effect =
               [&s, picture, own, water, arrow, &opened, &placed] {
                 picture->visible = true;
                 picture->alpha = 0;
                 Scene::tween(picture, {.alpha = 1}, {.time = 500});
                 startWaterLoop(s, water);
                 startJet(own);
                 // The field is set just after the effect: this lion counts as served.
                 int served = 1;
                 for (const Lion& l : kLions) served += game::flag(l.placed) ? 1 : 0;
                 if (served < 3) {
                   placed.show();
                   return;
                 }
                 s.play(game::sitem);
                 arrow->visible = false;
                 opened.show();
                 // Particles cleared and the water stopped by the move's clean-up.
                 s.timedMove(4500, "E43CAJAFB", Transition::SlideFromBottom);
               },
           .refusal = &hint,
           .answers = {{lion.others[0], misfitAnswer}, {lion.others[1], misfitAnswer}}});
  }
}

}  // namespace act2
