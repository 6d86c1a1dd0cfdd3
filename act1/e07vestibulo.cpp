// The entrance hall, the hub of the ground floor: the drawing room on the
// left, the dining room on the right, the stairs up to the landing. The
// emblem frame on the back wall leads to its close-up until its three
// emblems are in; then it slides into the wall, once, uncovering the card
// reader, and the elevator behind it opens with the keycard. The service
// lift from the complex stands at the front once it has come up, rising
// into view the first time. There is no way back outside.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

namespace {

constexpr Box kElevator{184, 114, 59, 92};
constexpr Box kFrame{117, 83, 167, 130};
constexpr double kFrameHiddenX = 280;  // wholly under the wall cover
constexpr double kFrameSlideMs = 6000;
constexpr Box kLift{76, 181, 153, 139};
constexpr double kLiftStartY = 320;  // just below the screen's bottom edge
constexpr double kLiftRiseMs = 1800;

}  // namespace

void E07VESTIBULO(Scene& s) {
  Sound steps = s.sound("Audio/pasos.wav");
  Sound frameSliding = s.sound("Audio/cemb.wav");
  s.background();

  if (game::flag("eabierto")) s.exit("elevator-doorway", kElevator, "E75LAB1I");
  else s.picture("closed-elevator-door", "Graficos/e07pelevador.png", kElevator);

  if (!game::flag("ecolocados")) {
    auto* frame = s.picture("empty-frame", "Graficos/e07pfvacia.png", kFrame);
    Scene::onTap(frame, [&s] { s.leave("E08EMBLEMAS"); });
    s.picture("frame-emblem-1", "Graficos/e07emblema1.png", {146, 99, 32, 42}, shownWhen("emblema1", Look::Hidden));
    s.picture("frame-emblem-2", "Graficos/e07emblema2.png", {191, 98, 33, 41}, shownWhen("emblema2", Look::Hidden));
  } else {
    s.exit("card-reader", {126, 133, 45, 45}, "E09PANEL");
    if (takeSignal("animarp")) {
      // The full frame slides under the wall cover at an even pace; the
      // grinding is heard twice in a row.
      auto* frame = s.picture("full-frame", "Graficos/e07pfllena.png", kFrame);
      s.picture("wall-cover", "Graficos/e07cpfalsa.png", {233, 78.5, 224, 145});
      Scene::tween(frame, {.x = kFrameHiddenX}, {.time = kFrameSlideMs});
      s.play(frameSliding, 1);
    }
  }

  if (!game::flag("elevadora")) {
    s.picture("shaft-cover", "Graficos/e07cubree.png", {69, 257, 165, 63});
  } else {
    auto* lift = s.picture("industrial-lift", "Graficos/e07eindustrial.png", kLift);
    if (takeSignal("animare")) {
      lift->y = kLiftStartY;
      Scene::tween(lift, {.y = kLift.y}, {.time = kLiftRiseMs});
    }
  }

  s.exit("left-edge", {0, 40, 90, 191}, "E10SALA", {.transition = Transition::SlideFromLeft});
  s.exit("right-edge", {398, 0, 82, 256}, "E18COMEDOR", {.transition = Transition::SlideFromRight});
  // The stairs lie over the frame's right edge: a touch there climbs them,
  // and the frame's own touch finds the scene already leaving.
  s.exit("stairs", {253, 0, 133, 257}, "E24HABITACIONES", {.sound = steps});
  s.exit("stairs-upper", {95, 0, 159, 83}, "E24HABITACIONES", {.sound = steps});
}

}  // namespace act1
