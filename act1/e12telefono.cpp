// The old rotary telephone of the drawing room. Its ten finger holes dial
// a nine-digit number; the line is dead until the passage behind the
// fireplace is open, and then the private number opens the latch that
// frees the painting. Any other number gives no dial tone and the close-up
// starts afresh.

#include "act1/act1.h"
#include "act1/telephone_dial.h"

namespace act1 {

using namespace patterns;

namespace {

constexpr double kTurnDegrees = 18;  // clockwise
constexpr double kTurnMs = 400;
constexpr double kLatchBannerDelayMs = 1000;
constexpr double kWrongNumberReloadMs = 3500;

struct Hole {
  char digit;
  Box box;
};

constexpr Hole kHoles[] = {
    {'1', {310, 102, 32, 32}}, {'2', {278, 74, 32, 32}},  {'3', {244, 59, 32, 32}},  {'4', {204, 61, 33, 33}},
    {'5', {168, 74, 33, 33}},  {'6', {145, 108, 32, 32}}, {'7', {143, 140, 33, 33}}, {'8', {154, 173, 33, 33}},
    {'9', {188, 193, 33, 33}}, {'0', {228, 204, 33, 33}},
};

}  // namespace

void E12TELEFONO(Scene& s) {
  Sound whirr = s.sound("Audio/sdial.wav");
  Sound latch = s.sound("Audio/unlock.wav");
  s.background();
  auto* dial = s.picture("dial", "Graficos/e12dial.png", {132, 57.15, 219, 192});  // turns about its centre
  s.picture("finger-stop", "Graficos/e12cdial.png", {273, 185, 46, 69});
  std::vector<eng::Rect*> holes;
  for (const Hole& h : kHoles) holes.push_back(s.hotspot(std::string("hole-") + h.digit, h.box));
  s.backArrow("E10SALA");

  // One band under two texts that never show together.
  BannerBand& band = s.band();
  Banner& latchOpened = s.banner(
      {.name = "latch-opened",
       .lines = {{"Parece que se abrio algun tipo de cerrojo", "It seems that some sort of latch opened"}},
       .holdMs = 4000,
       .delayMs = kLatchBannerDelayMs,
       .band = &band});
  Banner& noDialTone = s.banner(
      {.name = "no-dial-tone",
       .lines = {{"", ""}, {"No pasa nada, no hay tono de marcado...", "Nothing happens, there is no dial tone ..."}},
       .holdMs = 3000,
       .band = &band});

  // The turn: 18 degrees clockwise and back, from wherever the dial stands.
  auto turn = [&s, dial, whirr](const DialStep& step) {
    if (!step.turns) return;
    if (step.channel == kAnyChannel) s.play(whirr);
    else s.playOn(step.channel, whirr);
    Scene::tween(dial, {.rotation = kTurnDegrees}, {.time = kTurnMs});
    Scene::tween(dial, {.rotation = 0}, {.time = kTurnMs, .delay = kTurnMs});
  };

  bool opened = game::flag("cabierto");
  std::string& entry = s.keep(std::string());
  for (size_t i = 0; i < holes.size(); ++i) {
    char digit = kHoles[i].digit;
    // The finger goes in at a hole and the dial turns when it lets go,
    // wherever that is: a tap, a short drag, a drag past the stop or back.
    Scene::onPress(holes[i], [&s, &entry, &latchOpened, &noDialTone, turn, latch, digit, opened] {
      if (opened) return turn(dialOpened());
      DialStep step = dialDigit(entry, digit, game::flag("sactivado"));
      turn(step);
      switch (step.verdict) {
        case DialVerdict::LatchOpens:
          game::set("cabierto", 1);
          latchOpened.show({.whenUp = [&s, latch] { s.play(latch); }});
          break;
        case DialVerdict::WrongNumber:
          noDialTone.show();
          s.reloadAfter(kWrongNumberReloadMs);
          break;
        case DialVerdict::DeadLine:
        case DialVerdict::None:
          break;
      }
    });
  }
}

}  // namespace act1
