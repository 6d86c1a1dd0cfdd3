// Every registered screen in every look its fields give it: each screen is
// built in both languages at scale 1 and 2, fresh, and then once more for
// each flag it read while it was built (a taken item, an open door, a
// visited place, a clue photo), that flag alone set. Every picture it shows
// must exist, 1x and x2, at the size the manifest makes it, and the console
// must stay free of unknown fields, texts, sounds and screens, and every
// banner and remark must lie above every picture it would show over.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "assetgen/manifest.h"
#include "core/fields.h"
#include "core/game_state.h"
#include "core/inventory/items.h"
#include "core/patterns/banner.h"
#include "core/patterns/clue_photo.h"
#include "core/patterns/scene.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/headless/headless_app.h"

namespace {

const assetgen::Manifest& manifest() {
  static const assetgen::Manifest m = assetgen::Manifest::loadFolder(std::string(MANOR_SOURCE_DIR) + "/assets/manifest");
  return m;
}

// The fields whose value a screen may draw: story, held, visited and clue-photo fields.
bool drawsFrom(int pos) {
  return (pos >= game::kFirstStoryField && pos <= game::kLastHeldField) ||
         (pos >= game::kFirstVisitedField && pos <= game::kLastVisitedField) ||
         (pos >= game::kFirstPhotoField && pos <= game::kLastPhotoField);
}

bool isConsoleSlip(const std::string& line) {
  for (const char* start : {"Unknown game-state field ", "No text for the key", "audio: sound not found",
                            "audio: cannot load", "unknown screen ", "No item "})
    if (line.rfind(start, 0) == 0) return true;
  return line.rfind("screen ", 0) == 0 && line.find(" built nothing") != std::string::npos;
}

class EveryScreenLook {
 public:
  EveryScreenLook(const std::string& lang, double scale) : lang_(lang) {
    eng::HeadlessOptions o;
    o.deviceLanguage = lang;
    o.platform = "Linux";
    o.scale = scale;
    o.assetRoots = {MANOR_ASSET_DIR};
    o.echoConsole = false;
    app_ = std::make_unique<eng::HeadlessApp>(o, manorStart);
    where_ = lang + " x" + std::to_string(static_cast<int>(scale));
  }

  // Builds `screen` from a new game's fields with `flag` (a save position,
  // or 0) set; returns the saved fields it read.
  std::set<int> build(const std::string& screen, int flag) {
    game::state().setNewGameDefaults();
    game::state().setText("idioma", lang_);
    std::string look = flag ? std::string(game::savedField(flag).name) + "=1" : "fresh";
    if (flag) game::state().set(game::savedField(flag).name, 1);
    std::set<int> reads;
    auto& e = app_->engine();
    size_t consoleFrom = e.consoleLines().size();
    e.scenes().closePopup();
    game::state().notedReads = &reads;
    e.scenes().change(screen, eng::Transition::None);
    app_->frame();
    game::state().notedReads = nullptr;
    app_->frame();
    std::string at = screen + " (" + where_ + ", " + look + ")";
    for (size_t i = consoleFrom; i < e.consoleLines().size(); ++i)
      if (isConsoleSlip(e.consoleLines()[i])) report(at + ": console: " + e.consoleLines()[i]);
    if (eng::Group* g = e.scenes().currentGroup())
      eng::forEachNode(*g, [&](const eng::Node& n) {
        if (n.kind() != eng::Node::Kind::Image || !n.visible) return;
        const auto& im = static_cast<const eng::Image&>(n);
        if (im.file.empty()) return;
        for (const std::string& f : {im.file, eng::Assets::x2Name(im.file)})
          if (e.assets().resolve(f).empty()) report(at + ": " + f + " is missing");
        if (const assetgen::Entry* entry = manifest().find(im.file))
          if (entry->size() != std::pair<double, double>{im.width, im.height})
            report(at + ": " + im.file + " is drawn at " + std::to_string(im.width) + "x" +
                   std::to_string(im.height) + " but made at " + std::to_string(entry->size().first) + "x" +
                   std::to_string(entry->size().second));
      });
    if (const auto* scene = dynamic_cast<const patterns::Scene*>(e.scenes().currentGroup()))
      bannersOnTop(*scene, at);
    return reads;
  }

  // A banner shows over whatever the screen holds: no picture the screen
  // has made, shown now or hidden until an effect shows it, may be drawn
  // over its band or lines where they overlap. Two things lie above
  // banners by rule: the clue photo's camera icon, which flies over the
  // whole screen, and the back arrow, which may cover a band's corner (as
  // on the notebook pages) but never a line.
  void bannersOnTop(const patterns::Scene& scene, const std::string& at) {
    for (const auto& banner : scene.banners()) {
      std::vector<std::pair<const eng::Node*, std::string>> parts{{banner->bandRect(), "band"}};
      for (size_t i = 0; i < banner->lines().size(); ++i)
        parts.push_back({banner->line(i), "line " + std::to_string(i + 1)});
      for (const auto& [part, what] : parts) {
        const bool line = part->kind() == eng::Node::Kind::Text;
        if (line && static_cast<const eng::Text&>(*part).text().empty()) continue;
        eng::Area area = eng::canvasArea(*part);
        for (const eng::Node* over : eng::drawnAfter(scene, *part)) {
          if (over->kind() != eng::Node::Kind::Image || !eng::canvasArea(*over).overlaps(area)) continue;
          if (over->name == patterns::kCameraNode || (!line && over->name == patterns::kBackArrowNode)) continue;
          report(at + ": banner " + banner->spec().name + "'s " + what + " lies under " +
                 static_cast<const eng::Image&>(*over).file + " (" + over->name + ")");
        }
      }
    }
  }

  void everyScreen() {
    for (const auto& screen : app_->engine().scenes().names()) {
      for (int pos : build(screen, 0))
        if (drawsFrom(pos)) build(screen, pos);
      ++screens_;
    }
  }

  int screens() const { return screens_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void report(const std::string& fault) {
    if (seen_.insert(fault).second) faults_.push_back(fault);
  }
  std::string lang_, where_;
  std::unique_ptr<eng::HeadlessApp> app_;
  std::vector<std::string> faults_;
  std::set<std::string> seen_;
  int screens_ = 0;
};

TEST(EveryScreen, EveryLookInBothLanguagesAndScalesHasItsFilesItsBannersOnTopAndNoSlips) {
  for (const char* lang : {"es", "en"})
    for (double scale : {1.0, 2.0}) {
      EveryScreenLook looks(lang, scale);
      looks.everyScreen();
      EXPECT_GT(looks.screens(), 100);
      for (const auto& f : looks.faults()) ADD_FAILURE() << f;
    }
}

// The thing a picture's manifest entry draws, as far as it tells the object
// apart: the thing's name and its style, colour and mark (not its angle, its
// state or where in the picture it lies).
std::string objectOf(const std::string& file) {
  const assetgen::Entry* e = manifest().find(file);
  if (!e || !e->has("icon")) return {};
  std::vector<std::string> words = assetgen::words(e->get("icon"));
  if (words.empty()) return {};
  std::string object = words[0];
  for (size_t i = 1; i < words.size(); ++i)
    for (const char* key : {"style=", "colour=", "mark="})
      if (words[i].rfind(key, 0) == 0) object += " " + words[i];
  return object;
}

// A player takes an item from a picture in a scene and then finds it in the
// tray: both must show the same object. Everything that takes a touch in
// every screen, fresh and with each flag it reads set, is touched once; a
// touch that gives an item pairs the picture that fades as it is taken (or
// the one touched) with the item's tray icon.
TEST(EveryScreen, EveryItemLooksInTheSceneAsInItsTray) {
  eng::HeadlessOptions o;
  o.deviceLanguage = "en";
  o.platform = "Linux";
  o.assetRoots = {MANOR_ASSET_DIR};
  o.echoConsole = false;
  eng::HeadlessApp app(o, manorStart);
  eng::Engine& e = app.engine();
  // Builds the screen from a new game's fields with `flag` set; returns the
  // fields it read and what takes a touch (pictures and spots), in drawing order.
  auto build = [&](const std::string& screen, int flag, std::vector<const eng::Node*>& touchable) {
    game::state().setNewGameDefaults();
    if (flag) game::state().set(game::savedField(flag).name, 1);
    std::set<int> reads;
    e.scenes().closePopup();
    game::state().notedReads = &reads;
    e.scenes().change(screen, eng::Transition::None);
    app.frame();
    game::state().notedReads = nullptr;
    app.frame();
    touchable.clear();
    if (eng::Group* g = e.scenes().currentGroup())
      eng::forEachNode(*g, [&](const eng::Node& n) {
        if (n.hasHandler() && n.acceptsTouches()) touchable.push_back(&n);
      });
    return reads;
  };
  std::map<std::string, std::string> takenFrom;  // item stem -> the scene picture it came from
  std::vector<const eng::Node*> touchable;
  for (const auto& screen : e.scenes().names()) {
    std::vector<int> looks{0};
    for (int pos : build(screen, 0, touchable))
      if (pos >= game::kFirstStoryField && pos <= game::kLastStoryField) looks.push_back(pos);
    for (int flag : looks) {
      build(screen, flag, touchable);
      for (size_t i = 0, count = touchable.size(); i < count; ++i) {
        build(screen, flag, touchable);
        if (i >= touchable.size()) break;
        const eng::Node* picture = touchable[i];
        std::string file =
            picture->kind() == eng::Node::Kind::Image ? static_cast<const eng::Image*>(picture)->file : std::string();
        // The picture's own touch, as if nothing lay over it.
        eng::Touch touch;
        touch.phase = eng::Touch::Phase::Ended;
        touch.point = picture->worldTransform().apply({picture->size().x / 2, picture->size().y / 2});
        eng::TouchHandler handler = picture->handler();
        std::vector<bool> held;
        for (const auto& item : game::items()) held.push_back(game::flag(game::heldField(item.stem)));
        // The item's own picture is the one that fades out as it is taken
        // (the touch may be another's, as a painting's over the chip). The
        // pictures are watched weakly: a touch that changes the screen
        // takes them away.
        std::vector<std::pair<std::weak_ptr<const eng::Node>, std::string>> seen;
        if (eng::Group* g = e.scenes().currentGroup())
          eng::forEachNode(*g, [&](const eng::Node& n) {
            if (n.kind() == eng::Node::Kind::Image && n.shown() && n.alpha > 0)
              seen.emplace_back(n.weak_from_this(), static_cast<const eng::Image&>(n).file);
          });
        handler(touch);
        // Long enough for the fade-out and for any change of screen the touch began.
        app.wait(2000);
        for (const auto& [watched, name] : seen)
          if (auto image = watched.lock())
            if ((!image->shown() || image->alpha == 0) && !objectOf(name).empty()) file = name;
        for (size_t k = 0; k < held.size(); ++k)
          if (!held[k] && game::flag(game::heldField(game::items()[k].stem)) && !file.empty())
            takenFrom.emplace(std::string(game::items()[k].stem), file);
      }
    }
  }
  // The key in the lion's mouth, the books, the keys of the complex: most
  // items are taken from a picture; each of those must match its icon.
  EXPECT_GE(takenFrom.size(), 20u);
  // Things drawn as they lie in a scene by a drawer of their own, and as
  // an icon by another: the same object in another pose.
  const std::map<std::string, std::string> samePose{{"handslying", "clockhands"}, {"bulbonside", "bulb"},
                                                    {"winebottle", "bottle"},     {"reelonfloor", "film"},
                                                    {"standingshovel", "shovel"}};
  for (const auto& [stem, file] : takenFrom) {
    const game::Item& item = game::items()[game::itemIndex(stem)];
    std::string inScene = objectOf(file), inTray = objectOf(std::string(item.normalIcon));
    if (inScene.empty()) continue;  // a picture that is not drawn from the things' library
    std::string name = assetgen::words(inScene)[0];
    if (samePose.count(name)) inScene.replace(0, name.size(), samePose.at(name));
    EXPECT_EQ(inScene, inTray) << "item " << stem << ": taken from " << file << " but shown in the tray as "
                               << item.normalIcon;
  }
}

}  // namespace
