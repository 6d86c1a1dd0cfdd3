/*
 * Three constant records feed three shared screen functions, so the virtues differ in their data
 * and not in their code. Control runs from the statue to the close-up at its foot, and from there
 * a timed move goes on to the base, whose arrow returns to the statue. The flags named in each
 * record carry the progress between screens: `offered` puts the offering in both the statue and
 * the close-up, while `revealed` and `taken` settle what the base still shows. Every screen is
 * built afresh from those flags on entry.
 */
#include "act2/virtues.h"

namespace act2 {

using namespace patterns;

// The `extern` declarations in the header give these constants external linkage; a plain const
// here would be private to this file. The initialisers must keep the order in which `Virtue`
// declares its fields, and a field left out would silently become zero or null. Here the timed
// move to the base leaves the tray as it was, while the close-up's arrow closes it.
const Virtue kBravery{
    .statueView = "E44SVALOR",
    .statueBackground = "Graficos/E44SVALORBG.jpg",
    .offeringOnStatue = "Graficos/e44escudo.png",
    .offeringOnStatueBox = {262.5, 28.5, 43, 133},
    .statueSpot = {228, 0, 96, 200},
    .closeUp = "E45EVALOR",
    .offeringInCloseUp = "Graficos/e45escudo.png",
    .offeringInCloseUpBox = {251.5, 91.5, 113, 142},
    .offeringSpot = {94, 0, 265, 244},
    .item = "escudo",
    .offered = "escudocolocado",
    .offeringSound = "Audio/ccaballero.wav",
    .offeringDelayMs = 100,
    .inscription = {{"La leyenda \"Prueba tu valor\" esta escrita", "The words \"Prove your bravery\" are written"},
                    {"en la base de esta imponente estatua", "on the base of this imposing statue"}},
    .moveClosesTray = false,
    .closeUpArrowClosesTray = true,
    .base = "E46BVALOR",
    .medallion = "Graficos/e46medallon.png",
    .medallionBox = {196, 0, 135, 138},
    .cover = "Graficos/e46cmedallon.png",
    .coverBox = {142, 0, 230, 139},
    .baseFront = "Graficos/e46base.png",
    .baseFrontBox = {0, 138, 479, 182},
    .revealed = "m1revelado",
    .taken = "m1tomado",
    .medallionItem = "medallonv",
    .medallionBanner = {{"Un medallon de oro estaba oculto en esta base",
                         "There was a gold medallion hidden in this base"},
                        {"Un simbolo puede leerse en el lugar que ocupaba",
                         "An arrow mark can be seen on the empty slot"}},
};

// The same wiring with its own pictures, flags and items. Both ways out of this close-up, the
// timed move and the arrow, close the tray.
const Virtue kGreatness{
    .statueView = "E47SGRANDEZA",
    .statueBackground = "Graficos/E47SGRANDEZA.jpg",
    .offeringOnStatue = "Graficos/e47oro.png",
    .offeringOnStatueBox = {187.5, 101, 57, 96},
    .statueSpot = {180, 75, 106, 172},
    .closeUp = "E49EGRANDEZA",
    .offeringInCloseUp = "Graficos/e49oro.png",
    .offeringInCloseUpBox = {229.5, 95.5, 55, 46},
    .offeringSpot = {201, 14, 279, 235},
    .item = "oro",
    .offered = "orocolocado",
    .offeringSound = "Audio/monedas.wav",
    .offeringDelayMs = 100,
    .inscription = {{"las palabras \"Prueba tu grandeza\" pueden leerse",
                     "The phrase \"Prove your greatness\" is written"},
                    {"escritas bajo esta expresiva estatua", "under this beautiful and expressive statue"}},
    .moveClosesTray = true,
    .closeUpArrowClosesTray = true,
    .base = "E48BGRANDEZA",
    .medallion = "Graficos/e48medallon.png",
    .medallionBox = {185.5, 7, 131, 134},
    .cover = "Graficos/e48cmedallon.png",
    .coverBox = {139.5, 0, 228, 141},
    .baseFront = "Graficos/e48base.png",
    .baseFrontBox = {34, 140.5, 446, 180},
    .revealed = "m2revelado",
    .taken = "m2tomado",
    .medallionItem = "medallong",
    .medallionBanner = {{"Encontraste un medallon de oro oculto en esta base",
                         "You take a gold medallion from behind the panel"},
                        {"hay un simbolo grabado detras de donde estaba", "There's an arrow mark where it was placed"}},
};

// The tray settings are the reverse of bravery's: the timed move closes the tray and the arrow
// leaves it as it was. With a delay of 0 the sword starts to fade in at once.
const Virtue kCourage{
    .statueView = "E50SCORAJE",
    .statueBackground = "Graficos/E50SCORAJEBG.jpg",
    .offeringOnStatue = "Graficos/e50espada.png",
    .offeringOnStatueBox = {187.5, 35.5, 37, 133},
    .statueSpot = {169, 64, 84, 134},
    .closeUp = "E51ECORAJE",
    .offeringInCloseUp = "Graficos/e51espada.png",
    .offeringInCloseUpBox = {92, 0, 96, 309},
    .offeringSpot = {77, 1, 240, 250},
    .item = "espada",
    .offered = "espadacolocada",
    .offeringSound = "Audio/sword.wav",
    .offeringDelayMs = 0,
    .inscription = {{"\"Prueba tu coraje\" esta escrito en la base", " \"Prove your courage\" is written on "},
                    {"de esta misteriosa y llamativa estatua", "the base of this mysterious statue"}},
    .moveClosesTray = true,
    .closeUpArrowClosesTray = false,
    .base = "E52BCORAJE",
    .medallion = "Graficos/e52medallon.png",
    .medallionBox = {196.5, 0, 134, 135},
    .cover = "Graficos/e52cmedallon.png",
    .coverBox = {142, 0, 229, 138},
    .baseFront = "Graficos/e52base.png",
    .baseFrontBox = {1, 137, 475, 183},
    .revealed = "m3revelado",
    .taken = "m3tomado",
    .medallionItem = "medallonc",
    .medallionBanner = {{"Un medallon de oro estaba oculto en esta base",
                         "You take the gold medallion from the statue's base"},
                        {"hay un simbolo grabado detras de donde estaba",
                         "and notice an arrow mark on the empty slot"}},
};

void statueView(Scene& s, const Virtue& v) {
  s.background(v.statueBackground);
  // Hidden until the offering has been made, then shown on every later visit.
  s.picture("offering", v.offeringOnStatue, v.offeringOnStatueBox, shownWhen(v.offered, Look::Hidden));
  // The statue leads to the close-up even after the offering; the close-up then moves on to the
  // base by itself.
  s.exit("statue", v.statueSpot, v.closeUp);
  s.backArrow("E42BELLEZA");
}

void offeringCloseUp(Scene& s, const Virtue& v) {
  s.background();
  // Read once on entry, so it tells an earlier visit's offering from one made during this visit,
  // which goes through the effect below.
  const bool offered = game::flag(v.offered);
  // Both timed moves below use this one value, so the tray behaves alike whether the offering is
  // new or old.
  const Tray moveTray = v.moveClosesTray ? Tray::Closes : Tray::AsItWas;
  auto* offering = s.picture("offering", v.offeringInCloseUp, v.offeringInCloseUpBox,
                             shownWhen(v.offered, Look::Hidden));
  eng::Image* arrow = s.backArrow(v.statueView, {.tray = v.closeUpArrowClosesTray ? Tray::Closes : Tray::AsItWas});
  Banner& inscription = s.banner({.name = "inscription",
                                  .kind = BannerKind::Remark,
                                  .lines = {v.inscription[0], v.inscription[1]},
                                  .holdMs = 4500,
                                  .guard = Guard::Band});
  Sound sound = s.sound(v.offeringSound);
  if (offered) {
    // Already offered: on to the base after a second, the arrow still there
    // (used first, it drops the move).
    s.timedMove(1000, v.base, Transition::SlideFromBottom, moveTray);
    // Returning here leaves out the spot and its use, so an offering already made cannot be made
    // again.
    return;
  }
  auto* spot = s.hotspot("offering-spot", v.offeringSpot);
  // The effect runs after this function has returned, so it captures copies of these values;
  // locals captured by reference would dangle by then.
  const double delay = v.offeringDelayMs;
  const char* base = v.base;
  s.use({.spot = spot,
         .item = v.item,
         .done = v.offered,
         .sound = sound,
         .effect =
             [&s, arrow, offering, delay, base, moveTray] {
               // The move is now certain to follow, so the arrow goes away and cannot take the
               // player elsewhere during the two seconds before it.
               arrow->visible = false;
               s.play(game::sitem);
               offering->visible = true;
               // Made visible at zero alpha first, because the tween only raises alpha: without
               // this the picture would appear at once, with nothing to fade.
               offering->alpha = 0;
               // With bravery's delay of 100 the fade runs from 100 to 300 ms, which leaves 1700
               // ms to see the offering before the move.
               Scene::tween(offering, {.alpha = 1}, {.time = 200, .delay = delay});
               s.timedMove(2000, base, Transition::SlideFromBottom, moveTray);
             },
         .refusal = &inscription});
}

void statueBase(Scene& s, const Virtue& v) {
  s.background();
  // Asked once and kept, since the cover's look, the sound and the slide must all agree on the
  // answer.
  const bool firstTime = firstShowing(v.revealed);
  // Drawing order matters here: medallion, then cover, then base front, so that the cover hides
  // the medallion and later sinks behind the front.
  auto* medallion = s.picture("medallion", v.medallion, v.medallionBox, hiddenWhen(v.taken));
  auto* cover = s.picture("cover", v.cover, v.coverBox, firstTime ? Look::Shown : Look::Hidden);
  Scene::switchOff(cover);  // the medallion below takes touches while it lies over it
  s.picture("base-front", v.baseFront, v.baseFrontBox);
  Sound stone = s.sound("Audio/cemb.wav");
  Banner& found = s.banner({.name = "medallion-found",
                            .kind = BannerKind::Remark,
                            .lines = {v.medallionBanner[0], v.medallionBanner[1]},
                            .size = 18,
                            .holdMs = 4500,
                            .guard = Guard::None});
  s.pickUp({.item = v.medallionItem, .taken = v.taken, .picture = medallion, .banner = &found, .fadeMs = 200});
  if (firstTime) {
    // The cover sinks behind the base front, and the stone grinds as it starts.
    s.after(1000, [&s, stone] { s.play(stone); });
    // Starts together with the sound and ends 4000 ms after entry. For bravery the cover goes from
    // y 0 to 140 and then spans 140 to 279, inside the front's 138 to 320, so none of it stays in
    // sight.
    Scene::tween(cover, {.y = v.coverBox.y + 140}, {.time = 3000, .delay = 1000});
  }
  s.backArrow(v.statueView);
}

}  // namespace act2
