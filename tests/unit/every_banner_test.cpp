// Every unguarded banner of the game, found by building each registered
// screen, shown again at times around the end of its fade-out: each later
// showing must stand, its fade-in and its whole hold, whatever fade of an
// earlier showing was still under way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "core/game_state.h"
#include "core/patterns/banner.h"
#include "core/patterns/scene.h"
#include "engine/engine.h"
#include "engine/headless/headless_app.h"

namespace {

using patterns::Banner;

class EveryBanner {
 public:
  EveryBanner() {
    eng::HeadlessOptions o;
    o.deviceLanguage = "en";
    o.platform = "Linux";
    o.assetRoots = {MANOR_ASSET_DIR};
    o.echoConsole = false;
    app_ = std::make_unique<eng::HeadlessApp>(o, manorStart);
  }

  eng::Engine& engine() { return app_->engine(); }

  // The screen built afresh from a new game's fields; null when it is not
  // built from the screen patterns.
  patterns::Scene* enter(const std::string& screen) {
    game::state().setNewGameDefaults();
    engine().scenes().closePopup();
    engine().scenes().change(screen, eng::Transition::None);
    app_->frame();
    return dynamic_cast<patterns::Scene*>(engine().scenes().currentGroup());
  }

  // Where `banner` fails to stand for a showing made now: just after its
  // fade-in and just before the end of its hold.
  std::string standsFrom(Banner& banner, const std::string& screen, double shownAt) {
    const auto& spec = banner.spec();
    for (double at : {spec.delayMs + spec.fadeInMs + 2 * eng::kFrameMs, spec.holdMs - 2 * eng::kFrameMs}) {
      if (at < 0 || at > spec.holdMs) continue;
      waitUntil(shownAt + at);
      if (engine().scenes().currentName() != screen) return "the screen changed to " + engine().scenes().currentName();
      if (!up(banner)) return "down " + std::to_string(static_cast<int>(engine().now() - shownAt)) + " ms after";
    }
    return {};
  }

  void waitUntil(double time) {
    if (time > engine().now()) app_->wait(time - engine().now());
  }

 private:
  static bool up(const Banner& b) {
    if (b.wholeGroup()) return b.wholeGroup()->alpha == 1;
    if (b.bandRect()->alpha != b.spec().bandAlpha) return false;
    for (const eng::Text* line : b.lines())
      if (line->alpha != 1) return false;
    return true;
  }

  std::unique_ptr<eng::HeadlessApp> app_;
};

TEST(EveryBanner, ShownAgainAroundTheEndOfItsFadeOutItStandsForItsWholeHold) {
  EveryBanner game;
  int tried = 0;
  for (const std::string& screen : game.engine().scenes().names()) {
    patterns::Scene* scene = game.enter(screen);
    if (!scene) continue;
    for (size_t i = 0; i < scene->banners().size(); ++i) {
      // A fresh build for each banner, so that no other banner's showing
      // (nor this scene's own timers from an earlier one) weighs on it.
      scene = game.enter(screen);
      ASSERT_NE(scene, nullptr) << screen;
      Banner& banner = *scene->banners()[i];
      if (banner.guard() != patterns::Guard::None) continue;
      const auto& spec = banner.spec();
      std::string name = screen + " " + spec.name;
      // Touched again just after the fade-out began, halfway through it,
      // in its last frame and just after it ended, each from the showing before.
      const double fade = spec.fadeOutMs;
      const double beforeTheEnd[] = {fade - eng::kFrameMs, fade / 2, eng::kFrameMs, -2 * eng::kFrameMs};
      ASSERT_TRUE(banner.show()) << name;
      double shownAt = game.engine().now();
      for (double early : beforeTheEnd) {
        game.waitUntil(shownAt + spec.holdMs + fade - early);
        if (!banner.show()) {
          ADD_FAILURE() << name << ": an unguarded banner did not show";
          break;
        }
        shownAt = game.engine().now();
        std::string fault = game.standsFrom(banner, screen, shownAt);
        if (!fault.empty()) {
          ADD_FAILURE() << name << ", shown again " << static_cast<int>(early)
                        << " ms before its fade-out ended: " << fault;
          break;
        }
      }
      ++tried;
    }
  }
  EXPECT_GE(tried, 60);  // the game's unguarded banners, found on every act's screens
}

}  // namespace
