// The boiler room: a fire burns high in the boiler, hiding a small box in
// it, until the pressure gauge's puzzle makes the temperature safe; on the
// first visit after that the fire dies down before the player's eyes, and
// from then on the box can be reached.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

namespace {

constexpr double kDyingMs = 3000;

}  // namespace

void E72CALDERA(Scene& s) {
  const bool low = game::flag("fuegoa");
  s.background();
  auto* lowFire = s.picture("low-fire", "Graficos/e72fuegoa.png", {86, 225, 115, 47}, shownWhen("fuegoa"));
  auto* box = s.picture("box", "Graficos/e72cajita.png", {120.5, 199.5, 84, 70});
  auto* highFire = s.picture("high-fire", "Graficos/e72fuegob.png", {139, 193, 60, 67}, Look::Shown);
  Banner& hot = s.banner({.name = "hot-fire",
                          .kind = BannerKind::Remark,
                          .lines = {{"Hay algo dentro de la caldera, pero tengo",
                                     "There seems to be something inside the boiler..."},
                                    {"que bajar la temperatura para poder verlo",
                                     "I have to decrease the temperature to see it"}},
                          .holdMs = 4000,
                          .guard = Guard::Band});
  // The remark answers the high fire in every state: once it is fully
  // transparent it takes no touch.
  Scene::onTap(highFire, [&hot] { hot.show(); });

  if (low) {
    if (takeSignal("animarf")) {
      // The first build after the solve: the fire dies down.
      lowFire->alpha = 0;
      Scene::tween(lowFire, {.alpha = 1}, {.time = kDyingMs});
      Scene::tween(highFire, {.alpha = 0}, {.time = kDyingMs});
    } else {
      highFire->alpha = 0;
    }
    Scene::onTap(box, [&s] { s.leave("E73CNARANJA"); });
    // No flames now, but every way out still clears the particle effects.
    s.usesParticles();
  } else {
    // Above the pictures and the banner.
    startFire(s, {.x = 160, .y = 233, .scale = 1, .speed = 5, .speedVariation = 10});
  }

  s.exit("gauge", {267, 0, 204, 218}, "E74PRESION");
  s.backArrow("E69MAQUINAS");
}

}  // namespace act3
