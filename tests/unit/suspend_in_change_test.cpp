// A suspend at any moment of a change of screen saves the screen that is
// arriving (or, before it is built, the one being left; or the scene left,
// when the menu or the notebook arrives, since they never record
// themselves), and the menu's continue after a kill shows the screen saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/startup.h"
#include "core/game_state.h"
#include "core/save_file.h"
#include "engine/engine.h"
#include "engine/headless/headless_app.h"
#include "tests/unit/game_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Change {
  const char* what;
  const char* from;
  double x, y;  // the way out touched
  const char* to;
  eng::Transition transition;
  bool recordsItself = true;
};

const Change kChanges[] = {
    {"the hub's opening to the workshop, a cross-fade", "E63COMPLEJOS", 419, 164, "E64CTORNO",
     eng::Transition::CrossFade},
    {"the workshop's back arrow to the hub, a fade", "E64CTORNO", 59, 229, "E63COMPLEJOS", eng::Transition::Fade},
    {"the hall's left edge to the drawing room, a slide", "E07VESTIBULO", 45, 135, "E10SALA",
     eng::Transition::SlideFromLeft},
    {"the menu button, a flip-down", "E64CTORNO", 446, 291, "E00MENU", eng::Transition::FlipDown, false},
    {"the notebook button, a cross-fade", "E64CTORNO", 42, 27, "E000INDICE", eng::Transition::CrossFade, false},
};

class Game {
 public:
  Game() : dir_(game_testing::makeTempDir()) {}
  ~Game() {
    app_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A kill and a new start from the save file, through the title and the
  // menu's continue.
  void continueFromSave() {
    app_.reset();
    eng::HeadlessOptions o;
    o.assetRoots = {MANOR_ASSET_DIR};
    o.platform = "Linux";
    o.deviceLanguage = "en";
    o.saveDir = dir_;
    o.echoConsole = false;
    app_ = std::make_unique<eng::HeadlessApp>(o, manorStart);
    app_->wait(500);
    app_->tap(240, 160);
    app_->wait(1300);
    app_->tap(400, 125);
    app_->wait(1000);
  }

  void save(const std::string& screen) {
    game::GameState s;
    s.setText("escena", screen);
    std::ofstream(dir_ + "/" + game::kSaveFileName, std::ios::binary) << s.saveLine();
  }
  std::string savedScreen() const {
    std::ifstream in(dir_ + "/" + game::kSaveFileName, std::ios::binary);
    std::string line(std::istreambuf_iterator<char>(in), {});
    return line.substr(0, line.find(game::kSaveSeparator));
  }

  eng::HeadlessApp& app() { return *app_; }
  eng::Engine& engine() { return app_->engine(); }
  // The screen that is built and on the stage, arriving or shown.
  std::string built() {
    eng::Group* g = engine().scenes().currentGroup();
    return g ? g->name : std::string();
  }

 private:
  std::string dir_;
  std::unique_ptr<eng::HeadlessApp> app_;
};

TEST(SuspendInAChangeOfScreen, SavesTheArrivingScreenAndContinueShowsIt) {
  for (const Change& c : kChanges) {
    SCOPED_TRACE(c.what);
    const double length = eng::transitionMs(c.transition);
    for (double at = 0; at <= length + 50; at += 10) {
      SCOPED_TRACE(at);
      Game game;
      game.save(c.from);
      game.continueFromSave();
      ASSERT_EQ(game.engine().scenes().currentName(), c.from);
      // The touch ends; the change begins with it.
      game.app().touch(eng::Touch::Phase::Began, c.x, c.y, c.x, c.y);
      game.app().frame();
      game.app().touch(eng::Touch::Phase::Ended, c.x, c.y, c.x, c.y);
      ASSERT_EQ(game.engine().scenes().currentName(), c.to);
      for (double t = 0; t < at; t += 10) game.engine().advance(10);
      game.app().suspend();
      std::string saved = game.savedScreen();
      std::string built = game.built();
      EXPECT_EQ(saved, c.recordsItself && built == c.to ? c.to : c.from) << "built: " << built;
      game.continueFromSave();
      EXPECT_EQ(game.built(), saved);
    }
  }
}

}  // namespace
