// The monkey: long runs of random play on the whole game, from a save line at
// the start of each act and at a few puzzle states. Most taps land on
// something that takes a touch (a hotspot, an item, the tray, the notebook
// and menu buttons), the rest anywhere; about one step in seven aims at the
// tray (its toggle, its slots open and closed, below and beside the canvas,
// a slot during the tray's slide); between them come drags, waits,
// suspends, relaunches with the menu's continue, and visits to the notebook
// and the menu. After every step it checks what must always hold:
//   - at most one item is selected, and the free flag is clear while one is;
//   - the tray is closed after a change of screen;
//   - `escena` is "EINTRO" or a registered screen that records itself;
//   - the save line written on suspend is whole (239 fields);
//   - the console tells of no unknown screen, field, text or file, and every
//     picture on the stage exists (1x and x2).
// A crash or a sanitizer report ends the test run itself.
//
// CI runs the fixed seeds below. A longer run:
//   MANOR_MONKEY_TAPS=1000000 build/manor-tests --gtest_filter='Monkey.*'
// (the taps are shared among the starts; MANOR_MONKEY_SEED changes the seeds).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/inventory/items.h"
#include "core/save_file.h"
#include "core/screens.h"
#include "engine/engine.h"
#include "engine/headless/headless_app.h"

namespace {

namespace fs = std::filesystem;

const std::string kScriptDir = std::string(MANOR_SOURCE_DIR) + "/tests/scripts/";

// Screens that some way in the built game already leads to but that are not
// written yet: a touch that leads there logs "unknown screen NAME" and stays,
// which the monkey lets pass for these names only. Empty this list once
// they are all registered.
const std::set<std::string> kScreensStillToCome = {};

// The screens whose own ways out keep the tray as it was: after leaving one
// of them, an open tray may stay open.
const std::set<std::string> kWaysOutKeepTheTray = {"E27PORRISTAS", "E33COORDENADAS", "E45EVALOR",   "E51ECORAJE",
                                                   "E58PVINOSA",   "E62PANELPC",     "E70ELEVADOR", "E76LAB2B",
                                                   "E77LAB3A",     "E77LAB3B",       "E78LAB4A"};

// Where a run starts: a new game from the title (no script), or the save
// line that a play script writes for a screen.
struct Start {
  const char* label;
  const char* script;  // under tests/scripts/
  const char* screen;  // the first `write datosb.txt SCREEN, ...` line of it
  unsigned seed;
};
const Start kStarts[] = {
    {"act 1, a new game", nullptr, nullptr, 1},
    {"act 2, the gardens", "act2_gardens.txt", "E38JARDINES", 2},
    {"act 3, the security door", "act3_security_door.txt", "E61PORTONC", 3},
    {"act 1, the hall", "act1_ground_floor.txt", "E07VESTIBULO", 4},
    {"act 1, the fireplace", "act1_fireplace_dining.txt", "E14CHIMENEA", 5},
    {"act 1, the upper floor", "act1_upper_floor_es.txt", "E24HABITACIONES", 6},
    {"act 1, the roof room", "act1_roof_attic_en.txt", "E34CUARTOS", 7},
    {"act 2, the fountain", "act2_fountain.txt", "E39FUENTE", 8},
    {"act 2, the cellar", "act2_cellar_en.txt", "E53BODEGA", 9},
    {"act 3, the steam corridor", "act3_steam.txt", "E66TUBERIAS", 10},
    {"act 3, the janitor", "act3_janitor_es.txt", "E63COMPLEJOS", 11},
    {"act 1, the emblem panel", "act1_ground_floor_states.txt", "E09PANEL", 12},
    {"act 1, the bookcase", "act1_fireplace_dining.txt", "E16LIBRERO", 13},
    {"act 1, the dining-room safe", "act1_fireplace_dining_es.txt", "E21CAJAFA", 14},
    {"act 3, the lathe", "act3_workshop.txt", "E65TORNO", 15},
    {"late, every clue photographed", "notebook_every_clue.txt", "E02CASETA", 16},
    {"act 3, into the machine hall", "act3_machines.txt", "E66TUBERIAS", 17},
    {"the final act, the first keypad door", "finalact_lab_en.txt", "E76LAB2A", 20},
    {"the final act, the machine room", "finalact_ending_a.txt", "E79MAQUINA", 18},
    {"the final act, the two buttons", "finalact_ending_b.txt", "E80BOTONES", 19},
    {"the final act, the hall's open elevator", "finalact_lab.txt", "E07VESTIBULO", 21},
    {"act 3, the janitor's room powered down", "act3_power.txt", "E67CONSERJE", 22},
    {"act 3, the boiler room", "act3_power.txt", "E72CALDERA", 23},
    {"the endings, B's first page", "finalact_endings_resumed.txt", "E81EPILOGOB1", 24},
    {"act 1, the bottle", "act1_ground_floor_states.txt", "E23BOTELLA", 25},
    {"act 1, the bowl", "act1_ground_floor_states.txt", "E13TAZON", 26},
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.label; }

// Taps per start in CI: 1,100 for each start.
constexpr long kCiTapsPerStart = 1100;

std::string saveLineOf(const Start& start) {
  std::ifstream in(kScriptDir + start.script);
  std::string prefix = std::string("write datosb.txt ") + start.screen + ",";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) return line.substr(std::string("write datosb.txt ").size());
  return {};
}

long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  return (end && *end == 0 && n > 0) ? n : fallback;
}

struct Box {
  double x0, y0, x1, y1;
};

// What would take a touch now, clipped to the canvas.
std::vector<Box> touchables(eng::Engine& e) {
  std::vector<Box> out;
  eng::forEachNode(e.root(), [&](const eng::Node& n) {
    if (!n.hasHandler() || !n.acceptsTouches()) return;
    eng::Vec2 size = n.size();
    if (size.x <= 0 || size.y <= 0) return;
    eng::Affine t = n.worldTransform();
    Box b{1e9, 1e9, -1e9, -1e9};
    for (eng::Vec2 c : {eng::Vec2{0, 0}, eng::Vec2{size.x, 0}, eng::Vec2{0, size.y}, eng::Vec2{size.x, size.y}}) {
      eng::Vec2 p = t.apply(c);
      b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    b = {std::max(b.x0, 0.0), std::max(b.y0, 0.0), std::min(b.x1, 480.0), std::min(b.y1, 320.0)};
    if (b.x1 > b.x0 && b.y1 > b.y0) out.push_back(b);
  });
  return out;
}

class Monkey {
 public:
  Monkey(const Start& start, unsigned seed) : start_(start), random_(seed) {}

  // Plays until `taps` taps are made or a check fails; returns the fault.
  std::string run(long taps) {
    eng::HeadlessOptions o;
    o.assetRoots = {MANOR_ASSET_DIR};
    o.platform = "Linux";
    o.deviceLanguage = (random_() % 2) ? "es" : "en";
    o.echoConsole = false;
    if (start_.script) {
      std::string line = saveLineOf(start_);
      if (line.empty()) return std::string("no save line for ") + start_.screen + " in " + start_.script;
      dir_ = makeDir();
      o.saveDir = dir_;
      std::ofstream(dir_ + "/" + game::kSaveFileName) << line;
    }
    app_ = std::make_unique<eng::HeadlessApp>(o, manorStart);
    enterFromTitle();
    if (start_.script && app_->engine().scenes().currentName() != start_.screen)
      return std::string("the menu's continue did not resume ") + start_.screen;
    check("the start");
    while (fault_.empty() && taps_ < taps) step();
    return fault_.empty() ? std::string() : fault_ + "\nlast steps:\n" + history();
  }

  ~Monkey() {
    app_.reset();
    if (!dir_.empty()) {
      std::error_code ec;
      fs::remove_all(dir_, ec);
    }
  }

  const std::set<std::string>& reached() const { return reached_; }
  long taps() const { return taps_; }

 private:
  static std::string makeDir() {
    std::string pattern = (fs::temp_directory_path() / "manor-monkey-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
  }

  eng::Engine& engine() { return app_->engine(); }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  void note(std::string what) {
    history_.push_back(engine().scenes().currentName() + ": " + std::move(what));
    if (history_.size() > 25) history_.pop_front();
  }
  std::string history() const {
    std::string s;
    for (const auto& h : history_) s += "  " + h + "\n";
    return s;
  }

  // From the title through the menu: continue when a game is saved, else a
  // new game through the opening and the act card.
  void enterFromTitle() {
    app_->wait(500);
    app_->tap(240, 160);
    app_->wait(1300);
    bool fresh = game::text("escena") == "EINTRO";
    app_->tap(fresh ? 300 : 400, 125);
    app_->wait(fresh ? 2200 : 500);
    if (fresh) {
      app_->tap(240, 290);
      app_->wait(50);
      app_->tap(240, 290);
      app_->wait(4000);
    }
    note(fresh ? "title, menu, new game" : "title, menu, continue");
  }

  // A tap where the tray is, was or is going: the toggle, a slot where the
  // open or the closed tray holds it, anywhere below or beside the canvas,
  // or a slot while the tray slides. With a sticky item selected, none of
  // them may select a second one.
  void tapAtTheTray() {
    ++taps_;
    double slotX = game::slotCentreX(1 + below(game::kSlotCount));
    double x, y;
    switch (below(6)) {
      case 0:
        x = uniform(12, 75), y = uniform(258, 312);
        break;
      case 1:
        x = slotX + uniform(-27, 27), y = uniform(262, 316);
        break;
      case 2:
        x = slotX + uniform(-27, 27), y = uniform(322, 386);
        break;
      case 3:
        x = uniform(0, 480), y = uniform(320, 400);
        break;
      case 4:
        x = below(2) ? uniform(-60, 0) : uniform(480, 540), y = uniform(0, 320);
        break;
      default: {
        double ms = uniform(0, 200);
        note("tap the toggle, wait " + std::to_string(static_cast<int>(ms)));
        app_->tap(43, 285);
        app_->wait(ms);
        x = slotX + uniform(-27, 27), y = uniform(258, 340);
        break;
      }
    }
    note("tap at the tray " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    app_->tap(x, y);
  }

  void tapSomething() {
    ++taps_;
    double x, y;
    auto boxes = touchables(engine());
    if (!boxes.empty() && below(10) < 8) {
      const Box& b = boxes[below(static_cast<int>(boxes.size()))];
      x = uniform(b.x0, b.x1);
      y = uniform(b.y0, b.y1);
    } else {
      x = uniform(0, 480);
      y = uniform(0, 320);
    }
    note("tap " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    app_->tap(x, y);
  }

  void step() {
    // The screen and the tray before whatever change this step brings.
    const eng::Group* before = engine().scenes().currentGroup();
    bool trayBefore = game::inventario().isOpen();
    std::string from = engine().scenes().currentName();
    int roll = below(1000);
    if (roll < 680) {
      tapSomething();
    } else if (roll < 820) {
      tapAtTheTray();
    } else if (roll < 880) {
      double x1 = uniform(0, 480), y1 = uniform(0, 320), x2 = uniform(0, 480), y2 = uniform(0, 320);
      double ms = uniform(50, 800);
      note("drag " + std::to_string(static_cast<int>(x1)) + " " + std::to_string(static_cast<int>(y1)) + " " +
           std::to_string(static_cast<int>(x2)) + " " + std::to_string(static_cast<int>(y2)));
      app_->drag(x1, y1, x2, y2, ms);
    } else if (roll < 950) {
      double ms = uniform(0, 4000);
      note("wait " + std::to_string(static_cast<int>(ms)));
      app_->wait(ms);
    } else if (roll < 965) {
      note("notebook");
      app_->tap(42, 27);
    } else if (roll < 980) {
      note("menu");
      app_->tap(446, 291);
    } else if (roll < 995) {
      note("suspend");
      app_->suspend();
      checkSaveLine();
      app_->resume();
    } else {
      note("relaunch");
      app_->suspend();
      checkSaveLine();
      app_->relaunch();
      consoleSeen_ = 0;
      enterFromTitle();
      before = nullptr;
      trayBefore = false;
    }
    app_->frame();
    if (!fault_.empty()) return;
    // A way out closes the tray as the change begins, so it is judged at
    // once, whether or not the transition is still running.
    if (engine().scenes().currentGroup() != before) {
      std::string now = engine().scenes().currentName();
      bool kept = trayBefore && (now == from || kWaysOutKeepTheTray.count(from));
      if (game::inventario().isOpen() && !kept)
        fault_ = "the tray is open after the change from " + from + " to " + now;
    }
    check("");
  }

  void checkSaveLine() {
    std::ifstream in(app_->saveDir() + "/" + game::kSaveFileName);
    std::stringstream text;
    text << in.rdbuf();
    std::string line = text.str();
    int fields = line.empty() ? 0 : 1;
    for (size_t at = line.find(game::kSaveSeparator); at != std::string::npos;
         at = line.find(game::kSaveSeparator, at + game::kSaveSeparator.size()))
      ++fields;
    if (fields != game::kSavedFieldCount)
      fault_ = "the save line has " + std::to_string(fields) + " fields: " + line.substr(0, 200);
  }

  void check(const std::string& where) {
    if (!fault_.empty()) return;
    reached_.insert(engine().scenes().currentName());
    if (engine().scenes().popupOpen()) reached_.insert(engine().scenes().popupName());
    int selected = 0;
    for (std::string_view stem : game::kItemStems) selected += game::inventario().selected(stem) ? 1 : 0;
    if (selected > 1) return fail(where, std::to_string(selected) + " items are selected");
    if (selected == 1 && game::inventario().freeToSelect())
      return fail(where, "an item is selected and the free flag is set");
    std::string escena = game::text("escena");
    if (escena != "EINTRO" && !game::isResumableScene(escena))
      return fail(where, "escena is " + escena + ", not a screen that records itself");
    const auto& console = engine().consoleLines();
    for (; consoleSeen_ < console.size(); ++consoleSeen_) {
      const std::string& line = console[consoleSeen_];
      if (line.rfind("unknown screen ", 0) == 0) {
        if (kScreensStillToCome.count(line.substr(15))) continue;
        return fail(where, "console: " + line);
      }
      for (std::string_view bad : {std::string_view(game::kUnknownFieldLine),
                                   std::string_view("audio: sound not found"), std::string_view("audio: cannot load"),
                                   std::string_view("No text for the key"), std::string_view("No item ")})
        if (line.rfind(bad, 0) == 0) return fail(where, "console: " + line);
      if (line.find(" screen is not built yet") != std::string::npos) {
        std::string name = line.substr(4, line.find(' ', 4) - 4);
        if (!kScreensStillToCome.count(name)) return fail(where, "console: " + line);
      }
    }
    eng::forEachNode(engine().root(), [&](const eng::Node& n) {
      if (n.kind() != eng::Node::Kind::Image || !fault_.empty()) return;
      const std::string& file = static_cast<const eng::Image&>(n).file;
      if (file.empty() || !picturesSeen_.insert(file).second) return;
      for (const std::string& f : {file, eng::Assets::x2Name(file)})
        if (engine().assets().resolve(f).empty()) fail(where, "missing picture " + f);
    });
  }

  void fail(const std::string& where, const std::string& what) {
    if (fault_.empty()) fault_ = (where.empty() ? "" : where + ": ") + what;
  }

  Start start_;
  std::mt19937 random_;
  std::unique_ptr<eng::HeadlessApp> app_;
  std::string dir_;
  std::string fault_;
  long taps_ = 0;
  size_t consoleSeen_ = 0;
  std::set<std::string> picturesSeen_;
  std::set<std::string> reached_;
  std::deque<std::string> history_;
};

class MonkeyRun : public ::testing::TestWithParam<Start> {
 protected:
  static std::set<std::string>& reachedByAll() {
    static std::set<std::string> all;
    return all;
  }
  static void TearDownTestSuite() {
    std::cout << "[monkey] screens reached (" << reachedByAll().size() << "):";
    for (const auto& s : reachedByAll()) std::cout << " " << s;
    std::cout << "\n";
  }
};

TEST_P(MonkeyRun, NothingBreaks) {
  const Start& start = GetParam();
  long total = envNumber("MANOR_MONKEY_TAPS", 0);
  long taps = total > 0 ? std::max(1L, total / static_cast<long>(std::size(kStarts))) : kCiTapsPerStart;
  unsigned seed = start.seed + static_cast<unsigned>(envNumber("MANOR_MONKEY_SEED", 0)) * 1000;
  Monkey monkey(start, seed);
  std::string fault = monkey.run(taps);
  EXPECT_TRUE(fault.empty()) << start.label << ", seed " << seed << ", after " << monkey.taps() << " taps: " << fault;
  reachedByAll().insert(monkey.reached().begin(), monkey.reached().end());
  std::cout << "[monkey] " << start.label << ": " << monkey.taps() << " taps, " << monkey.reached().size()
            << " screens\n";
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyRun, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<Start>& info) {
                           return "start" + std::to_string(info.index);
                         });

}  // namespace
