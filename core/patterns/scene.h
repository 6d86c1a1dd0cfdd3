#pragma once

// The scene frame: what every place of the game shares. A scene's build
// starts with `Scene::enter`, which runs the entry routine (shows the
// overlay, records the scene in `escena` and sets its visited field) and
// returns the scene group; the build then makes its objects through the
// scene, in stacking order, giving only its own data, and returns the scene
// to the scene manager:
//
//   std::shared_ptr<eng::Group> buildE03INTCASETA() {
//     auto scene = patterns::Scene::enter("E03INTCASETA");
//     patterns::Scene* s = scene.get();
//     s->background();
//     auto* closed = s->picture("cerrada", "Graficos/E03CajitaCerrada.png", {103, 55, 142, 135});
//     ...
//     s->hotspot("diario", {242, 133, 155, 80}, [s] { s->leave("E04DIARIO"); });
//     s->backArrow("E02CASETA");
//     return scene;
//   }
//
// The scene owns everything it makes: objects, banners, pick-ups, doors, its
// sounds, its timers and its visit state all go when it goes. Handlers
// capture the plain pointer `s`, never the shared pointer (that would keep
// the scene alive through its own objects).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/patterns/box.h"
#include "engine/audio/audio.h"
#include "engine/node.h"
#include "engine/scenes.h"

namespace patterns {

class Balloon;
class Banner;
class BannerBand;
class CluePhoto;
class Door;
class ItemUse;
class KeypadLock;
class PickUp;
struct BalloonSpec;
struct BannerSpec;
struct DoorSpec;
struct KeypadLayout;
struct PickUpSpec;
struct UseSpec;

// How a picture is made: shown, shown but fully transparent (it takes no
// touch until it is faded in), or hidden.
enum class Look { Shown, Transparent, Hidden };

// Whether a change of scene closes the tray first or leaves it as it was.
enum class Tray { Closes, AsItWas };

// The back arrow's instance values; `backArrowVariant` gives the ones of a scene.
struct BackArrowOptions {
  Box place{30, 200, 58, 58};
  eng::Transition transition = eng::Transition::Fade;
  Tray tray = Tray::Closes;
  bool ownClick = false;            // plays its own loaded copy of the click
  std::function<void()> before{};   // the instance's steps before the tray closes
};

// The variant of the back arrow that a scene uses (place, slide, tray, click).
BackArrowOptions backArrowVariant(std::string_view scene);

// Values that differ between the game's acts: in the later acts every
// remark is guarded by its band and every banner clears the others, unless
// the banner says otherwise (`BannerSpec::guard`, `BannerSpec::clearsOthers`).
struct BannerRules {
  bool remarksGuarded = false;
  bool clearOthers = false;
};

// The rules a scene starts with: the later acts' for the scenes from the
// birds' corner on (E37 and up, endings included), the manor's for the rest.
BannerRules bannerRulesFor(std::string_view scene);

class Scene : public eng::Group {
 public:
  // The entry routine's steps 1 to 3: shows the inventory overlay, makes
  // the scene group, sets `escena` to `name` and the visited field (name +
  // "V") to 1 where the scene has one.
  static std::shared_ptr<Scene> enter(std::string name);
  // The same for a screen that records itself but hides the overlay (the
  // ending pages): `escena` first, then `esconderi`.
  static std::shared_ptr<Scene> enterHidingOverlay(std::string name);

  explicit Scene(std::string name);
  ~Scene() override;

  const std::string& sceneName() const { return sceneName_; }

  // ---- Pictures ----
  // Step 4: the background by the game's rule, the exceptions and the
  // language variants (`backgroundFile`).
  eng::Image* background();
  // A background of the scene's own choosing.
  eng::Image* background(std::string file);
  // A picture with its top-left corner and size; it covers what was made before.
  eng::Image* picture(std::string name, std::string file, Box box, Look look = Look::Shown);

  // ---- Touches ----
  // An invisible rectangle that acts when a touch ends on it and claims
  // nothing, so reactive objects below it act too (topmost first).
  eng::Rect* hotspot(std::string name, Box box, std::function<void()> action = {});
  // Gives a picture (or any object) an action on touch end; it acts only
  // while shown and not fully transparent, and claims nothing.
  static void onTap(eng::Node* node, std::function<void()> action);
  // The exception: the action stops the touch there (the portraits).
  static void onTapClaiming(eng::Node* node, std::function<void()> action);
  // A hotspot that plays the paper sound ("Audio/papel.wav", loaded with the
  // scene) and opens a document page over the scene; `escena` and the tray
  // stay as they were.
  eng::Rect* document(std::string name, Box box, std::string page);
  // The paper sound, loaded the first time it is asked for.
  eng::Sound paperSound();
  // Switches a hotspot or picture off: it takes no more touches.
  static void switchOff(eng::Node* node);
  static void switchOn(eng::Node* node);

  // ---- Leaving ----
  // Exit clean-up, close the tray, change to `target` (cross-fade as a rule).
  void leave(const std::string& target, eng::Transition transition = eng::Transition::CrossFade);
  // Exit clean-up, then the change, closing the tray or not.
  void go(const std::string& target, eng::Transition transition, Tray tray);
  // Changes to the scene itself with no transition: a fresh build.
  void reload();
  void reloadAfter(double ms);
  // A one-shot timer that runs the exit steps and changes to `target`.
  void timedMove(double ms, const std::string& target, eng::Transition transition, Tray tray = Tray::Closes);
  // The back arrow, made now (most scenes make it last), with the variant
  // of its scene; it runs the exit clean-up, plays the click, closes the
  // tray and changes to `parent`.
  eng::Image* backArrow(const std::string& parent);
  eng::Image* backArrow(const std::string& parent, BackArrowOptions options);
  eng::Image* backArrowNode() const { return backArrow_; }
  // Whether the scene may still change: it is the screen shown (or being
  // built) and has not asked for a change yet. Moves and reloads that come
  // due after the scene was left are dropped.
  bool live() const;

  // ---- Exit clean-up ----
  // The scene starts particle effects: clears every effect now, and again
  // on each exit it offers.
  void usesParticles();
  // A channel of the scene's own: stopped on each of its exits, and when
  // the scene goes by any other way (the overlay's buttons).
  void ownsChannel(int channel);
  // Another step of the scene's exit clean-up.
  void onExit(std::function<void()> step);
  // Runs the clean-up now (every exit of the frame calls it).
  void exitCleanUp();

  // ---- Sounds ----
  // Loads a sound of the scene's own; it is released when the scene goes.
  eng::Sound sound(const std::string& file);
  eng::Sound stream(const std::string& file);
  // Plays on any free channel.
  int play(eng::Sound sound, int loops = 0);
  // Plays on a numbered channel, setting its volume first, so that a level
  // left by another scene does not carry over.
  int playOn(int channel, eng::Sound sound, int loops = 0, double volume = 1);

  // ---- Banners (core/patterns/banner.h) ----
  Banner& banner(BannerSpec spec);
  // A band made on its own, for banners that share one band or whose bands
  // lie below all their lines.
  BannerBand& band(std::string name = "band");
  // The rules start as `bannerRulesFor(sceneName())`.
  void setBannerRules(BannerRules rules) { rules_ = rules; }
  const BannerRules& bannerRules() const { return rules_; }
  const std::vector<std::unique_ptr<Banner>>& banners() const { return banners_; }

  // ---- Items (core/patterns/items.h) ----
  PickUp& pickUp(PickUpSpec spec);
  ItemUse& use(UseSpec spec);
  Balloon& balloon(const BalloonSpec& spec);

  // ---- Other patterns ----
  CluePhoto& cluePhoto(std::string field);
  Door& door(DoorSpec spec);
  KeypadLock& keypad(const KeypadLayout& layout);

  // ---- Visit state ----
  // Keeps a value for the visit: it lives as long as the scene.
  template <class T>
  T& keep(T initial) {
    auto holder = std::make_shared<T>(std::move(initial));
    T& ref = *holder;
    kept_.push_back(std::move(holder));
    return ref;
  }

 private:
  // The entry routine's step 3: `escena` and the visited field.
  static std::shared_ptr<Scene> record(std::string name);
  void change(const std::string& target, eng::Transition transition, Tray tray, bool click, eng::Sound clickSound);
  template <class T>
  T& own(std::unique_ptr<T> part);

  std::string sceneName_;
  bool leaving_ = false;
  bool cleanedUp_ = false;
  bool particles_ = false;
  std::vector<int> channels_;
  std::vector<std::function<void()>> exitSteps_;
  eng::Image* backArrow_ = nullptr;
  eng::Sound paper_{};
  BannerRules rules_;
  std::vector<std::unique_ptr<Banner>> banners_;
  std::vector<std::unique_ptr<BannerBand>> bands_;
  std::vector<std::shared_ptr<void>> parts_;
  std::vector<std::shared_ptr<void>> kept_;
};

// ---- One-shot fields ----
// Set by the scene that shows the effect: true while the field is 0, and
// the field becomes 1 at once.
bool firstShowing(std::string_view field);
// Set by the scene that causes the effect: true while the field is 1, and
// the field goes back to 0 at once.
bool takeSignal(std::string_view field);

// ---- Languages ----
// A text in the player's language: the English one when `idioma` is "en".
const std::string& textInLanguage(const std::string& es, const std::string& en);
// A picture with words: the Spanish file when `idioma` is "es", else the English one.
const std::string& pictureInLanguage(const std::string& es, const std::string& en);

}  // namespace patterns
