// The steam corridor: a jet of steam from a broken pipe burns whoever
// tries to pass, until the repaired valve is screwed into its socket and
// shuts it off for good; then the corridor's end leads on to the machine
// hall. The broken red valve lies on the floor.

#include "act3/act3.h"
#include "act3/steam.h"

namespace act3 {

using namespace patterns;

namespace {

constexpr int kSteamChannel = 8;
constexpr double kSteamVolume = 0.3;
constexpr double kHissFadeMs = 3000;

}  // namespace

void E66TUBERIAS(Scene& s) {
  const bool shut = game::flag("vapora");
  s.background();
  auto* fixed = s.picture("fixed-valve", "Graficos/e66valvular.png", {182, 71.5, 81, 97}, shownWhen("vapora"));
  auto* broken = s.picture("broken-valve", "Graficos/e66valvulap.png", {254, 237.5, 106, 65});
  auto* steam = s.picture("steam", "Graficos/e66vapor.png", {363, 114, 117, 78}, shut ? Look::Hidden : Look::Shown);
  steam->alpha = shut ? 1 : 0.1;  // a faint haze: the visible jet is the particle effect
  auto* burn = s.picture("burn", "Graficos/e66quemadura.png", {0, 0, 480, 320}, Look::Transparent);
  Scene::switchOff(burn);

  Banner& found = s.banner(
      {.name = "valve-found",
       .lines = {{"Habia una valvula tirada en el suelo", "There is an old valve lying on the floor"}},
       .guard = Guard::None});
  Banner& burnt = s.banner(
      {.name = "burnt",
       .kind = BannerKind::Remark,
       .lines = {{"Para pasar tengo que cerrar el vapor primero", "I cannot pass, I have to stop the steam first"}},
       .guard = Guard::None});
  Banner& damaged = s.banner(
      {.name = "damaged",
       .kind = BannerKind::Remark,
       .lines = {{"No funciona, esta valvula esta en mal estado", "It does not work, this valve is damaged"}},
       .guard = Guard::Band});
  Banner& socket = s.banner(
      {.name = "socket",
       .kind = BannerKind::Remark,
       .lines = {{"Quizas se puede cortar el vapor desde aqui", "Maybe I can turn off the steam from here"}},
       .guard = Guard::Band});

  s.pickUp({.item = "valvula", .taken = "valvulatomada", .picture = broken, .banner = &found});

  auto wayOn = [&s] { return s.exit("way-on", {392, 67, 88, 168}, "E69MAQUINAS"); };
  if (shut) {
    wayOn();
  } else {
    eng::Emitter* jet = startSteam(s);
    s.playOn(kSteamChannel, s.sound("Audio/vapor.wav"), -1, kSteamVolume, kHissFadeMs);
    s.ownsChannel(kSteamChannel);

    // A burn: one at a time, its remark once the picture has faded back.
    Sound ouch = s.sound("Audio/dolor.wav");
    Scene::onTap(steam, [&s, burn, ouch, &burnt] {
      if (game::flag("vapora") || burn->alpha > 0) return;
      s.play(ouch);
      Scene::tween(burn, {.alpha = 1}, {.time = 500});
      Scene::tween(burn, {.alpha = 0}, {.time = 1500, .delay = 1000, .onComplete = [&burnt] { burnt.show(); }});
    });

    auto* spot = s.hotspot("valve-socket", {172, 81, 79, 79});
    Sound placed = s.sound("Audio/ccaballero.wav");
    Sound screwed = s.sound("Audio/svalvula.wav");
    s.use({.spot = spot,
           .item = "valvular",
           .done = "vapora",
           .sound = placed,
           .effect =
               [&s, fixed, steam, jet, screwed, wayOn] {
                 s.play(screwed);
                 Scene::tween(fixed, {.alpha = 1}, {.time = 300});
                 Scene::tween(steam, {.alpha = 0}, {.time = 2500, .delay = 1000});
                 Scene::switchOff(steam);
                 s.fadeOutChannel(kSteamChannel, kHissFadeMs);
                 stopSteam(jet);
                 wayOn();
               },
           .refusal = &socket,
           .answers = {{"valvula", [&damaged] { damaged.show(); }}}});
  }
  Sound steps = s.sound("Audio/spasosm.wav");
  s.backArrow("E63COMPLEJOS", {.before = [&s, steps] { s.play(steps); }});
}

}  // namespace act3
