// The generated asset set against the manifest and against the screens: the
// manifest parses; every picture and sound a registered screen loads (in
// both languages, in a fresh and in a finished game state) exists in the
// generated folder, 1x and x2, at the size the manifest gives; and every
// entry of the manifest's current section is used by some registered screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "assetgen/canvas.h"
#include "assetgen/legibility.h"
#include "assetgen/manifest.h"
#include "assetgen/pictures.h"
#include "assetgen/probe.h"
#include "core/fields.h"
#include "core/game_state.h"
#include "core/inventory/items.h"
#include "core/patterns/scene.h"
#include "demo/demo_screen.h"
#include "documents/document_table.h"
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
  return std::any_of(m.errors().begin(), m.errors().end(),
                     [&](const std::string& e) { return e.find(part) != std::string::npos; });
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
      {"picture Graficos/a.png\n  size 10 10\n  kind icon\n  colour #fff\n  shows x\n  sise 3\n",
       "unknown property 'sise'"},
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

// The machine's name is spelt in the pictures' words as the banners spell
// it ("Chronos" on the red book's cover), in both languages.
TEST(AssetManifest, PicturesSpellTheMachineAsTheBannersDo) {
  for (const auto& e : manifest().entries())
    for (const auto& prop : e.props) {
      std::string lower = prop.value;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      for (size_t at = lower.find("cronos"); at != std::string::npos; at = lower.find("cronos", at + 1))
        ADD_FAILURE() << e.source << ":" << prop.line << " spells the machine \"" << prop.value.substr(at, 6)
                      << "\": the banners say Chronos";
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
    listings_ = new std::vector<assetgen::ScreenListing>;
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
          listings_->push_back(assetgen::listScreen(app, s, lang));
          add(listings_->back(), where);
          const auto& console = app.engine().consoleLines();
          for (size_t i = consoleFrom; i < console.size(); ++i)
            if (console[i].rfind(game::kUnknownFieldLine, 0) == 0)
              slips_->push_back(s + " (" + where + "): " + console[i]);
        }
      }
    }
  }
  static void TearDownTestSuite() {
    delete loads_;
    delete screens_;
    delete listings_;
    delete slips_;
  }
  static void add(const assetgen::ScreenListing& l, const std::string& where) {
    for (const auto& n : l.nodes)
      if (n.kind == "image" && !n.file.empty())
        loads_->push_back({n.file, l.screen + " (" + where + ")", n.lw, n.lh, true});
    for (const auto& s : l.sounds) loads_->push_back({s, l.screen + " (" + where + ")", 0, 0, false});
  }
  static std::vector<Load>* loads_;
  static std::set<std::string>* screens_;
  static std::vector<assetgen::ScreenListing>* listings_;  // every screen, in each language and state
  static std::vector<std::string>* slips_;                 // unknown-field console lines, by screen
};

std::vector<Load>* ScreensLoad::loads_ = nullptr;
std::set<std::string>* ScreensLoad::screens_ = nullptr;
std::vector<assetgen::ScreenListing>* ScreensLoad::listings_ = nullptr;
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

// ---------------------------------------------------------------- what invites a touch

struct Rect {
  double x0, y0, x1, y1;
  double area() const { return std::max(0.0, x1 - x0) * std::max(0.0, y1 - y0); }
};

Rect onCanvas(const assetgen::SceneNode& n) {
  return {std::max(n.x, 0.0), std::max(n.y, 0.0), std::min(n.x + n.w, 480.0), std::min(n.y + n.h, 320.0)};
}

double overlap(const Rect& a, const Rect& b) {
  return Rect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)}.area();
}

// The region names a background's manifest entry draws.
std::set<std::string> regionNames(const Entry& e) {
  std::set<std::string> names;
  for (const auto& r : e.all("region")) {
    auto f = assetgen::words(r);
    if (!f.empty()) names.insert(f[0]);
  }
  return names;
}

// The share of a rectangle's pixels that a drawing covers; pixels under any
// of `hidden` (the overlay's buttons) count as not covered, since a player
// sees none of them.
double coveredShare(const assetgen::Canvas& c, const Rect& r, const std::vector<Rect>& hidden = {}) {
  int covered = 0, all = 0;
  for (int y = static_cast<int>(r.y0); y < static_cast<int>(r.y1); ++y)
    for (int x = static_cast<int>(r.x0); x < static_cast<int>(r.x1); ++x) {
      ++all;
      bool underButton = false;
      for (const Rect& b : hidden) underButton = underButton || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
      if (!underButton && c.px(x, y)[3] > 0.15f) ++covered;
    }
  return all ? static_cast<double>(covered) / all : 0;
}

// What stands over every scene: the overlay's notebook button, menu button
// and tray toggle, and the screen's own back arrow when it has one.
std::vector<Rect> overlayButtons(const assetgen::ScreenListing& l) {
  std::vector<Rect> buttons{{12, 10, 72, 44}, {417, 262, 475, 320}, {10, 256, 77, 314}};
  for (const auto& n : l.nodes)
    if (n.kind == "image" && n.shown && n.name == patterns::kBackArrowNode) buttons.push_back(onCanvas(n));
  return buttons;
}

// A player finds a spot to touch only where something is drawn: a picture of
// the screen lies over most of it, or its background's manifest entry has a
// region line that draws a thing there. The region's thing, drawn alone, must
// cover a real share of the spot, so a shape that lands beside its spot (or
// draws nothing) fails too.
TEST_F(ScreensLoad, EveryHotspotHasSomethingDrawnWhereItIs) {
  constexpr double kPictureCover = 0.5;  // of the spot's area, by pictures over it
  constexpr double kDrawnShare =
      0.05;  // of the spot's pixels, covered by its region's thing (a diary entry's words: 9%)
  std::set<std::string> judged;
  for (const auto& l : *listings_) {
    // The engine's demo screen is no part of the game: a plain rectangle with a corner to tap.
    if (l.screen == demo::kScreenName) continue;
    // The background of the screen and its entry.
    const Entry* background = nullptr;
    std::string backgroundFile;
    for (const auto& n : l.nodes)
      if (n.kind == "image" && n.shown && assetgen::isBackgroundFile(n.file))
        if (const Entry* e = manifest().find(n.file)) {
          background = e;
          backgroundFile = n.file;
        }
    for (const auto& spot : l.nodes) {
      if (spot.kind != "hotspot" || !spot.shown) continue;
      Rect r = onCanvas(spot);
      if (r.area() <= 0) continue;
      double covered = 0;
      for (const auto& n : l.nodes)
        if (n.kind == "image" && n.shown && !assetgen::isBackgroundFile(n.file)) covered += overlap(r, onCanvas(n));
      if (covered >= kPictureCover * r.area()) continue;
      std::string where = "hotspot '" + spot.name + "' of " + l.screen + " (" + l.lang + ")";
      if (!background || !regionNames(*background).count(spot.name)) {
        ADD_FAILURE() << where << " lies on plain background: give its background entry a 'region "
                      << (spot.name.empty() ? std::string("NAME") : spot.name)
                      << " SHAPE' line (and the hotspot a name) or put a picture over it";
        continue;
      }
      // The region's thing alone, as the screen's regions place it. A
      // background shared by both languages draws the same thing for the
      // same spot in each: it is drawn and judged once.
      auto lang = assetgen::expandLanguages(background->pattern).size() > 1 ? l.lang : std::string();
      std::ostringstream key;
      key << backgroundFile << '|' << lang << '|' << spot.name << '|' << r.x0 << ',' << r.y0 << ',' << r.x1 << ','
          << r.y1;
      if (!judged.insert(key.str()).second) continue;
      std::map<std::string, assetgen::ScreenListing> only{{assetgen::listingKey(l.screen, l.lang), l}};
      if (lang.empty()) only = {{assetgen::listingKey(l.screen, "es"), l}};
      std::vector<assetgen::Region> regions = assetgen::regionsFor(*background, lang, only);
      std::unique_ptr<assetgen::Canvas> alone;
      std::string error;
      ASSERT_TRUE(assetgen::drawRegionPicture(*background, manifest(), backgroundFile, lang, regions, spot.name, 1,
                                              alone, error))
          << error;
      double share = coveredShare(*alone, r);
      EXPECT_GE(share, kDrawnShare) << where << ": its region draws on only " << share * 100
                                    << "% of the spot; draw the thing inside the hotspot's rectangle";
      // The same thing as a player sees it, the corner buttons over it.
      double seen = coveredShare(*alone, r, overlayButtons(l));
      EXPECT_GE(seen, kDrawnShare) << where << ": outside the overlay's buttons its region draws on only "
                                   << seen * 100 << "% of the spot; draw the thing where no button covers it";
    }
  }
}

// What a picture of a scene shows must not lie under the overlay's corner
// buttons or the screen's back arrow: a lamp, a key or a slot drawn there is
// one a player never sees. Each picture is drawn alone, at its place, and
// the share of its drawn pixels under the buttons is held low; lower still
// for a small thing that takes a touch (a crowbar, a card), which has no
// part to spare, than for a large one whose corner a button may overlap (a
// tapestry).
TEST_F(ScreensLoad, NoPictureLiesUnderTheButtons) {
  constexpr double kMostUnder = 0.2;        // of any picture's drawn pixels
  constexpr double kMostUnderSmall = 0.05;  // of a small touchable one's
  constexpr double kSmall = 480 * 320 / 8.0;
  std::set<std::string> judged;
  for (const auto& l : *listings_) {
    if (l.screen == demo::kScreenName) continue;
    std::vector<Rect> buttons = overlayButtons(l);
    for (const auto& n : l.nodes) {
      if (n.kind != "image" || !n.shown || n.file.empty() || assetgen::isBackgroundFile(n.file)) continue;
      // The back arrow itself, and the covers that stand for a whole part of
      // the view (a wall, a door frame), which the buttons always overlap.
      if (n.name == patterns::kBackArrowNode || n.w * n.h > 480 * 320 / 4.0) continue;
      const Entry* e = manifest().find(n.file);
      if (!e || e->get("kind") != "object") continue;
      std::ostringstream key;
      key << n.file << '|' << n.x << ',' << n.y << ',' << n.w << ',' << n.h << '|' << l.screen;
      if (!judged.insert(key.str()).second) continue;
      std::string lang = assetgen::expandLanguages(e->pattern).size() > 1 ? l.lang : std::string();
      std::unique_ptr<assetgen::Canvas> picture;
      std::string error;
      ASSERT_TRUE(assetgen::drawPicture(*e, manifest(), n.file, lang, {}, 1, picture, error)) << error;
      // Each drawn pixel of the picture, at its place on the canvas.
      int drawn = 0, under = 0;
      for (int py = 0; py < picture->height(); ++py)
        for (int px = 0; px < picture->width(); ++px) {
          if (picture->px(px, py)[3] <= 0.15f) continue;
          double cx = n.x + (px + 0.5) * n.w / picture->width(), cy = n.y + (py + 0.5) * n.h / picture->height();
          if (cx < 0 || cy < 0 || cx >= 480 || cy >= 320) continue;
          ++drawn;
          for (const Rect& b : buttons)
            if (cx >= b.x0 && cx < b.x1 && cy >= b.y0 && cy < b.y1) {
              ++under;
              break;
            }
        }
      double share = drawn ? static_cast<double>(under) / drawn : 0;
      double most = n.touch && n.w * n.h <= kSmall ? kMostUnderSmall : kMostUnder;
      EXPECT_LE(share, most) << n.file << " on " << l.screen << " (" << l.lang << "): " << share * 100
                             << "% of what it draws lies under the overlay's buttons or the back arrow; draw the"
                             << " thing in the part of its picture clear of them";
    }
  }
}

// Every page a player reads (the document pages and the diaries' facing
// pages) is drawn as the game has it, and its words are measured on the
// picture: from the top of a capital to the baseline, at least 8 pixels on
// the canvas at scale 1, the page's own shrinking counted; every clue figure
// on it at least 24 pixels across.
TEST_F(ScreensLoad, EveryPageIsLegibleAtScaleOne) {
  constexpr double kCapFloor = 8, kFigureFloor = 24;
  std::map<std::string, assetgen::ScreenListing> listings;
  for (const auto& l : *listings_) listings.emplace(assetgen::listingKey(l.screen, l.lang), l);
  int pages = 0;
  for (const Entry& e : manifest().entries()) {
    bool page = e.get("kind") == "document";
    auto layout = assetgen::words(e.get("layout"));
    bool diary = e.get("kind") == "background" && !layout.empty() && layout[0] == "diary";
    if (e.section != Section::Current || !(page || diary)) continue;
    for (const auto& [file, lang] : assetgen::expandLanguages(e.pattern)) {
      // The document page shows its picture shrunk; a diary fills the canvas.
      double shown = 1;
      if (page) {
        shown = 0;
        for (const auto& d : documents::documentPages())
          if (file == "Graficos/" + std::string(d.base) + (lang == "es" ? "e.jpg" : "i.jpg")) shown = d.scale;
        ASSERT_GT(shown, 0) << file << " is no page of the document table";
      }
      assetgen::ReadingRecord record;
      std::unique_ptr<assetgen::Canvas> canvas;
      std::string error;
      ASSERT_TRUE(assetgen::drawPicture(e, manifest(), file, lang, assetgen::regionsFor(e, lang, listings), 1, canvas,
                                        error, &record))
          << error;
      ++pages;
      int measured = 0;
      for (const auto& m : assetgen::measureCapHeights(*canvas, 1, record)) {
        if (m.capPx <= 0) continue;
        ++measured;
        EXPECT_GE(m.capPx * shown, kCapFloor) << file << ": \"" << m.line->text << "\" stands " << m.capPx * shown
                                              << " px from cap to baseline at scale 1";
      }
      EXPECT_GT(measured, 0) << file << ": no line of its words could be measured";
      for (const auto& f : record.figures)
        EXPECT_GE(std::min(f.w, f.h) * shown, kFigureFloor)
            << file << ": a " << f.what << " of " << f.w * shown << " px across at scale 1";
    }
  }
  EXPECT_EQ(pages, 2 * (35 + 3)) << "the 35 document pages and the three diaries, in both languages";
}

}  // namespace
