// The final choice: the machine's two great buttons. Either one switches
// the machine over: its sounds, the picture drawn in and then out to twice
// its size, the screen turning white over 6.5 seconds, then the first page
// of an ending (the left button ending B, the right one ending A). The
// first press is the only one: from it on every touch is held, so nothing
// can start a second white-out or leave before the ending shows.

#include "finalact/finalact.h"

namespace finalact {

using namespace patterns;

namespace {

constexpr double kStillMs = 500;       // from the press to the veil and the zoom
constexpr double kVeilMs = 6000;       // the veil's fade to white
constexpr double kDrawInMs = 1000;     // the picture down to 0.9
constexpr double kDrawInScale = 0.9;
constexpr double kZoomMs = 4000;       // then on up to twice its size
constexpr double kZoomScale = 2;

}  // namespace

void E80BOTONES(Scene& s) {
  eng::Image* picture = s.background();
  picture->pivot = {0.5, 0.5};  // it scales about the centre of the screen
  eng::Rect* veil = s.addRect(480, 320, eng::Color{1, 1, 1, 1});
  veil->name = "white-veil";
  veil->alpha = 0;
  veil->touchable = false;
  Sound powerDown = s.sound("Audio/apagada.wav");
  Sound machine = s.sound("Audio/maquina.wav");

  auto whiteOut = [&s, picture, veil, powerDown, machine](const char* ending) {
    if (!s.live()) return;
    s.holdEveryTouch();
    s.play(powerDown);
    s.play(machine);
    Scene::tween(picture, {.xScale = kDrawInScale, .yScale = kDrawInScale}, {.time = kDrawInMs, .delay = kStillMs});
    Scene::tween(picture, {.xScale = kZoomScale, .yScale = kZoomScale},
                 {.time = kZoomMs, .delay = kStillMs + kDrawInMs});
    Scene::tween(veil, {.alpha = 1}, {.time = kVeilMs, .delay = kStillMs, .onComplete = [&s, ending] {
                                        s.go(ending, Transition::Fade, Tray::Closes);
                                      }});
  };
  s.hotspot("left-button", {110, 76, 130, 168}, [whiteOut] { whiteOut("E81EPILOGOB1"); });
  s.hotspot("right-button", {256, 76, 130, 168}, [whiteOut] { whiteOut("E81EPILOGOA1"); });
  s.backArrow("E79MAQUINA");
}

}  // namespace finalact
