// The generated asset set against the manifest and against the screens: the
// manifest parses; every picture and sound a registered screen loads (in
// both languages, in a fresh and in a finished game state) exists in the
// generated folder, 1x and x2, at the size the manifest gives; and every
// entry of the manifest's current section is used by some registered screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assetgen/manifest.h"
#include "assetgen/probe.h"
#include "core/fields.h"
#include "core/game_state.h"
#include "core/inventory/items.h"
#include "app/startup.h"
#include "demo/demo_screen.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/headless/headless_app.h"

namespace {

namespace fs = std::filesystem;
using assetgen::Entry;
using assetgen::Manifest;
using assetgen::Section;

const std::string kManifestDir = std::string(MANOR_SOURCE_DIR) + "/assets/manifest";
const std::string kAssetDir = MANOR_ASSET_DIR;

const Manifest& manifest() {
  static const Manifest m = Manifest::loadFolder(kManifestDir);
  return m;
}

Manifest parsed(const std::string& text) {
  Manifest m;
  m.parse(text, "test.txt");
  m.validate();
  return m;
}

bool anyErrorHas(const Manifest& m, const std::string& part) {
  return std::any_of(m.errors().begin(), m.errors().end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

// ---------------------------------------------------------------- the manifest

TEST(AssetManifest, EveryEntryParses) {
  const Manifest& m = manifest();
  for (const auto& e : m.errors()) ADD_FAILURE() << e;
  EXPECT_GT(m.outputs().size(), 100u);
}

TEST(AssetManifest, MalformedEntriesAreReported) {
  const std::string good = "picture Graficos/a.png\n  size 10 10\n  kind icon\n  shows a thing\n";
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"picture Graficos/a.png\n  size 10 10\n  kind icon\n  colour #fff\n  shows x\n  sise 3\n", "unknown property 'sise'"},
      {"  size 10 10\n", "outside an entry"},
      {"image Graficos/a.png\n", "expected picture"},
      {"picture Graficos/a{e.png\n  size 1 1\n  kind icon\n  shows x\n", "malformed language part"},
      {"picture Graficos/a{e|e}.png\n  size 1 1\n  kind icon\n  shows x\n", "malformed language part"},
      {"picture Graficos/a.png\n  kind icon\n  shows x\n", "size W H"},
      {"picture Graficos/a.png\n  size 0 10\n  kind icon\n  shows x\n", "size W H"},
      {"picture Graficos/a.png\n  size 1 1\n  shows x\n", "needs a kind"},
      {"picture Graficos/a.png\n  size 1 1\n  kind icon\n", "needs 'shows'"},
      {"picture Graficos/a.gif\n  size 1 1\n  kind icon\n  shows x\n", ".png or a .jpg"},
      {"picture Audio/a.png\n  size 1 1\n  kind icon\n  shows x\n", "under Graficos/"},
      {"picture Graficos/a{e|i}.png\n  size 1 1\n  kind label\n  shows x\n  es hola\n", "needs 'es' and 'en'"},
      {"sound Audio/a.wav\n  shows x\n", "needs a recipe"},
      {"sound Audio/a.ogg\n  recipe click\n  shows x\n", ".wav or an .mp3"},
      {"music Audio/a.mp3\n  mood intro\n  seconds 30\n  shows x\n", "60 or more"},
      {"section later\n", "unknown section"},
      {good + good, "made twice"},
      {"picture Graficos/a b.png\n", "needs one file name"},
  };
  for (const auto& c : cases) {
    Manifest m = parsed(c.text);
    EXPECT_TRUE(anyErrorHas(m, c.error)) << "for:\n" << c.text << "expected an error with: " << c.error;
  }
  EXPECT_TRUE(parsed(good).errors().empty());
}

TEST(AssetManifest, LanguagePartsExpandToTheGamesFileNames) {
  using V = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(assetgen::expandLanguages("Graficos/ep01lunes{e|i}.jpg"),
            (V{{"Graficos/ep01lunese.jpg", "es"}, {"Graficos/ep01lunesi.jpg", "en"}}));
  EXPECT_EQ(assetgen::expandLanguages("Graficos/E04DiarioBG{|i}.jpg"),
            (V{{"Graficos/E04DiarioBG.jpg", "es"}, {"Graficos/E04DiarioBGi.jpg", "en"}}));
  EXPECT_EQ(assetgen::expandLanguages("Graficos/E33COORDENADASBG{e|}.jpg"),
            (V{{"Graficos/E33COORDENADASBGe.jpg", "es"}, {"Graficos/E33COORDENADASBG.jpg", "en"}}));
  EXPECT_EQ(assetgen::expandLanguages("Audio/item.wav"), (V{{"Audio/item.wav", ""}}));
  EXPECT_TRUE(assetgen::expandLanguages("Graficos/a{e|i}b{e|i}.png").empty());
}

// The overlay draws every item's two icons at 55x55: the manifest must make
// each of them at that size.
TEST(AssetManifest, CoversEveryItemIconAtTheTraysSize) {
  for (const auto& item : game::items()) {
    for (auto icon : {item.normalIcon, item.highlightedIcon}) {
      const Entry* e = manifest().find(std::string(icon));
      ASSERT_NE(e, nullptr) << icon;
      EXPECT_EQ(e->size(), (std::pair<double, double>{55, 55})) << icon;
    }
  }
}

TEST(AssetManifest, CoversTheSixTracksAtAMinuteOrMore) {
  for (auto track : game::musicTracks()) {
    const Entry* e = manifest().find(std::string(track));
    ASSERT_NE(e, nullptr) << track;
    EXPECT_EQ(e->type, "music");
    EXPECT_GE(e->number("seconds", 0), 60);
  }
}

// ---------------------------------------------------------------- the screens

// Every screen the manifest names, as the candidates to build.
struct Load {
  std::string file;
  std::string where;  // screen / language / state
  double lw = 0, lh = 0;
  bool picture = false;
};

// Builds every registered screen in both languages, fresh and with every
// story field set, and gathers what each of them loads.
class ScreensLoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    loads_ = new std::vector<Load>;
    screens_ = new std::set<std::string>;
    slips_ = new std::vector<std::string>;
    for (const char* lang : {"es", "en"}) {
      for (const char* state : {"fresh", "done"}) {
        eng::HeadlessOptions o;
        o.deviceLanguage = lang;
        o.platform = "Linux";
        o.assetRoots = {kAssetDir};
        eng::HeadlessApp app(o, [](eng::Engine& e) {
          manorStart(e);
          demo::registerDemoScreen(e);
        });
        std::string where = std::string(lang) + "/" + state;
        add(assetgen::listStartup(app, lang), where);
        for (const auto& s : app.engine().scenes().names()) {
          screens_->insert(s);
          if (std::string(state) == "done")
            for (int pos = game::kFirstStoryField; pos <= game::kLastStoryField; ++pos)
              game::state().set(game::savedField(pos).name, 1);
          size_t consoleFrom = app.engine().consoleLines().size();
          add(assetgen::listScreen(app, s, lang), where);
          const auto& console = app.engine().consoleLines();
          for (size_t i = consoleFrom; i < console.size(); ++i)
            if (console[i].rfind(game::kUnknownFieldLine, 0) == 0) slips_->push_back(s + " (" + where + "): " + console[i]);
        }
      }
    }
  }
  static void TearDownTestSuite() {
    delete loads_;
    delete screens_;
    delete slips_;
  }
  static void add(const assetgen::ScreenListing& l, const std::string& where) {
    for (const auto& n : l.nodes)
      if (n.kind == "image" && !n.file.empty()) loads_->push_back({n.file, l.screen + " (" + where + ")", n.lw, n.lh, true});
    for (const auto& s : l.sounds) loads_->push_back({s, l.screen + " (" + where + ")", 0, 0, false});
  }
  static std::vector<Load>* loads_;
  static std::set<std::string>* screens_;
  static std::vector<std::string>* slips_;  // unknown-field console lines, by screen
};

std::vector<Load>* ScreensLoad::loads_ = nullptr;
std::set<std::string>* ScreensLoad::screens_ = nullptr;
std::vector<std::string>* ScreensLoad::slips_ = nullptr;

// Names that come from data (a table's field, a computed visited or held
// field) are checked only when they are used: building every screen must
// use none that the game state does not know.
TEST_F(ScreensLoad, NoScreenUsesAnUnknownField) {
  ASSERT_FALSE(screens_->empty());
  for (const auto& slip : *slips_) ADD_FAILURE() << slip;
}

TEST_F(ScreensLoad, EveryFileTheScreensLoadIsGenerated) {
  ASSERT_TRUE(fs::is_directory(kAssetDir)) << kAssetDir << " is missing: build the 'assets' target";
  ASSERT_FALSE(loads_->empty());
  std::set<std::string> reported;
  for (const auto& l : *loads_) {
    std::vector<std::string> files = {l.file};
    if (l.picture) files.push_back(eng::Assets::x2Name(l.file));
    for (const auto& f : files)
      if (!fs::is_regular_file(kAssetDir + "/" + f) && reported.insert(f).second)
        ADD_FAILURE() << f << " is loaded by " << l.where << " but not generated; add it to assets/manifest/";
  }
}

TEST_F(ScreensLoad, PicturesAreMadeAtTheSizeTheScreensDrawThem) {
  for (const auto& l : *loads_) {
    if (!l.picture) continue;
    const Entry* e = manifest().find(l.file);
    if (!e) continue;  // reported as not generated
    EXPECT_EQ(e->size(), (std::pair<double, double>{l.lw, l.lh})) << l.file << " as drawn by " << l.where;
  }
}

// An entry of the current section that no registered screen loads is a
// picture or sound made for nothing: either the screen stopped using it, or
// the entry belongs in the future section with the screens still to come.
// Entries marked "reached" appear only in play (after a touch, at a later
// step) and need only their screen to be registered.
TEST_F(ScreensLoad, EveryCurrentEntryIsUsedByARegisteredScreen) {
  std::set<std::string> loaded;
  for (const auto& l : *loads_) loaded.insert(l.file);
  for (const auto& o : manifest().outputs()) {
    const Entry& e = *o.entry;
    if (e.section != Section::Current) continue;
    if (e.has("reached")) {
      bool registered = false;
      for (const auto& s : assetgen::words(e.get("screen")))
        registered = registered || s == assetgen::kStartupScreen || screens_->count(s);
      EXPECT_TRUE(registered) << o.file << " (" << e.source << ":" << e.line << ") names no registered screen";
      continue;
    }
    EXPECT_TRUE(loaded.count(o.file)) << o.file << " (" << e.source << ":" << e.line
                                      << ") is in the current section but no registered screen loads it";
  }
}

// The other way round: a future entry that a registered screen already loads
// belongs in the current section now.
TEST_F(ScreensLoad, FutureEntriesAreForScreensStillToCome) {
  std::set<std::string> loaded;
  for (const auto& l : *loads_) loaded.insert(l.file);
  for (const auto& o : manifest().outputs())
    if (o.entry->section == Section::Future && loaded.count(o.file))
      ADD_FAILURE() << o.file << " (" << o.entry->source << ":" << o.entry->line
                    << ") is loaded by a registered screen: move it to the manifest's current section";
}

}  // namespace
