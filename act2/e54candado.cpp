// The storehouse padlock, close up: three symbol strips slide behind the
// padlock's windows, one stop a touch (a tap or a swipe to the left moves a
// strip left, a swipe to the right moves it back). With the right symbols
// in the windows, and the kitchen bottle's message read, the padlock opens
// and the storehouse door with it.

#include <array>

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

namespace {

constexpr double kStripY[3] = {135, 184.5, 235};
constexpr double kSlideMs = 200;

}  // namespace

void E54CANDADO(Scene& s) {
  s.background();
  // The visit's stops: every entry starts all three strips at stop 0.
  auto& stops = s.keep(std::array<int, 3>{0, 0, 0});
  // Whether a strip is sliding now (its stop above is already the new one).
  auto& sliding = s.keep(false);
  static const char* const kStripNames[] = {"strip-1", "strip-2", "strip-3"};
  std::array<eng::Image*, 3> strips{};
  for (int i = 0; i < 3; ++i)
    strips[i] = s.picture(kStripNames[i], "Graficos/e54inlay.png", {stripX(0), kStripY[i], 461, 51});
  s.picture("padlock", "Graficos/e54cinlay.png", {0, 0, 480, 320});
  Sound step = s.sound("Audio/tile.wav");

  static const char* const kSpotNames[] = {"strip-1-spot", "strip-2-spot", "strip-3-spot"};
  std::array<eng::Rect*, 3> spots{};
  for (int i = 0; i < 3; ++i) spots[i] = s.hotspot(kSpotNames[i], {118, 136 + 50.0 * i, 227, 50});

  eng::Image* back = s.backArrow("E53BODEGA", {.before = [&stops, &sliding] {
                                   // Leaving during the slide that completes the combination: the door is
                                   // unlocked all the same, and the arrow's own change is the only one.
                                   std::array<double, 3> xs{stripX(stops[0]), stripX(stops[1]), stripX(stops[2])};
                                   if (sliding && padlockOpens(xs, game::flag("babierta"))) game::set("puertaboda", 1);
                                 }});

  // The solution test, at the end of every slide (and only then).
  auto test = [&s, strips, back] {
    std::array<double, 3> xs{strips[0]->x, strips[1]->x, strips[2]->x};
    if (!padlockOpens(xs, game::flag("babierta"))) return;
    game::set("puertaboda", 1);
    s.play(game::sitem);
    back->visible = false;
    s.leave("E53BODEGA", Transition::Fade);
  };
  for (int i = 0; i < 3; ++i) {
    spots[i]->onTouch([&s, &stops, &sliding, strips, spots, step, test, i](const eng::Touch& t) {
      if (t.phase != eng::Touch::Phase::Ended || !s.live()) return false;
      std::optional<int> next = nextStripStop(stops[i], t.start.x, t.point.x);
      if (!next) return false;  // at an end stop: nothing at all
      stops[i] = *next;
      sliding = true;
      s.play(step);
      // One strip at a time: no strip takes a touch until this slide is over.
      for (eng::Rect* spot : spots) Scene::switchOff(spot);
      Scene::tween(strips[i], {.x = stripX(*next)}, {.time = kSlideMs, .onComplete = [spots, &sliding, test] {
                                                       sliding = false;
                                                       test();
                                                       for (eng::Rect* spot : spots) Scene::switchOn(spot);
                                                     }});
      return false;
    });
  }
}

}  // namespace act2
