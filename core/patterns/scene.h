#pragma once

// The scene frame: what every screen of the game shares. A screen is one
// builder, `void NAME(patterns::Scene& s)`, listed once in its folder's
// screen list, which declares and registers it (core/patterns/screen_list.h).
// The frame makes the scene group and runs the entry steps of the screen's
// form (a scene shows the overlay and records `escena` and its visited
// field; a page records nothing and hides the overlay) before it calls the
// builder; the builder makes the objects in stacking order, giving only its
// own data:
//
//   void E03INTCASETA(Scene& s) {
//     s.background();
//     auto* closed = s.picture("box", "Graficos/E03CajitaCerrada.png", kBox, hiddenWhen("cajaabierta"));
//     auto* open = s.picture("box-open", "Graficos/E03CajitaAbierta.png", kBox, shownWhen("cajaabierta"));
//     Banner& locked = s.banner({.name = "locked", .kind = BannerKind::Remark, ...});
//     s.use({.spot = closed, .item = "llavecajita", .done = "cajaabierta", ...});
//     s.exit("diary", {242, 133, 155, 80}, "E04DIARIO");
//     s.backArrow("E02CASETA");
//   }
//
// The scene owns everything it makes: objects, banners, pick-ups, doors, its
// sounds, its timers and its visit state all go when it goes. Handlers
// capture `&s`, the scene itself; they never run after it is gone.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"
#include "core/inventory/items.h"
#include "core/patterns/box.h"
#include "engine/animation.h"
#include "engine/audio/audio.h"
#include "engine/node.h"
#include "engine/scenes.h"

namespace eng {
class Engine;
}

namespace patterns {

// The engine's words a scene uses, so that no scene needs the engine itself.
using Transition = eng::Transition;
using Sound = eng::Sound;
using game::Field;
using game::ItemStem;

class Scene;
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

// The names the frame gives the objects it makes.
inline constexpr const char* kBackgroundNode = "background";
inline constexpr const char* kBackArrowNode = "back-arrow";

// How a picture is made: shown, shown but fully transparent (it takes no
// touch until it is faded in), or hidden.
enum class Look { Shown, Transparent, Hidden };

// A picture's look from a flag: shown while the flag is set (else
// `otherwise`), or hidden while it is set.
Look shownWhen(Field flag, Look otherwise = Look::Transparent);
Look hiddenWhen(Field flag);

// Whether a change of scene closes the tray first or leaves it as it was.
enum class Tray { Closes, AsItWas };

// How a screen is entered.
enum class Form {
  Scene,         // shows the overlay, records `escena` and the visited field
  Page,          // records nothing and hides the overlay (front end, notebook, act cards)
  Popup,         // records nothing and leaves the overlay as it is (a page opened over a scene)
  RecordedPage,  // records `escena`, then hides the overlay (the ending pages)
};

using Builder = std::function<void(Scene&)>;

// Makes a screen: the scene group named `name`, the entry steps of its form,
// then the builder.
std::shared_ptr<Scene> makeScreen(const std::string& name, Form form, const Builder& build);
// Registers a screen with the scene manager, which makes it afresh on each
// visit; a `Scene` or `RecordedPage` may be resumed from `escena`.
void addScreen(eng::Engine& engine, const std::string& name, Form form, Builder build);

// The back arrow's instance values: a scene that differs from the rule gives
// its variant where it makes its arrow (`s.backArrow("E24HABITACIONES",
// {.transition = Transition::SlideFromLeft})`).
struct BackArrowOptions {
  Box place{30, 200, 58, 58};
  Transition transition = Transition::Fade;
  Tray tray = Tray::Closes;
  bool ownClick = false;           // plays its own loaded copy of the click
  std::function<void()> before{};  // the instance's steps before the tray closes
};

// A way on: a hotspot that leaves to `target`.
struct ExitOptions {
  Transition transition = Transition::CrossFade;
  Sound sound{};                   // a step or door sound played as the player goes
  std::function<void()> before{};  // the instance's own step, before the sound and the change
  Tray tray = Tray::Closes;
};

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
  explicit Scene(std::string name);
  // Records the scene: `escena` and the visited field (the frame calls it).
  void record();
  ~Scene() override;

  const std::string& sceneName() const { return sceneName_; }

  // ---- Pictures ----
  // The background by the game's rule ("Graficos/" + name + "BG.jpg"), the exceptions and the
  // language variants (`backgroundFile`).
  eng::Image* background();
  // A background of the scene's own choosing.
  eng::Image* background(std::string file);
  // A picture with its top-left corner and size; it covers what was made before.
  eng::Image* picture(std::string name, std::string file, Box box, Look look = Look::Shown);
  // A picture of a screen this one may lead to, read ahead where the
  // backend can, so that the first frame of that screen need not wait for it.
  static void pictureSoon(const std::string& file);

  // ---- Touches ----
  // An invisible rectangle that acts when a touch ends on it and claims
  // nothing, so reactive objects below it act too (topmost first).
  eng::Rect* hotspot(std::string name, Box box, std::function<void()> action = {});
  // Gives a picture (or any object) an action on touch end; it acts only
  // while shown and not fully transparent, and claims nothing.
  static void onTap(eng::Node* node, std::function<void()> action);
  // The exception: the action stops the touch there (the portraits).
  static void onTapClaiming(eng::Node* node, std::function<void()> action);
  // A press: the action runs when a touch that began on the object ends,
  // wherever it ends (a tap, or a drag off it in any direction); a touch
  // that began elsewhere does nothing here. Claims nothing.
  static void onPress(eng::Node* node, std::function<void()> action);
  // A hotspot that plays the paper sound ("Audio/papel.wav", loaded with the
  // scene) and opens a document page over the scene; `escena` and the tray
  // stay as they were.
  eng::Rect* document(std::string name, Box box, std::string page);
  // The same with a sound of the scene's own in place of the paper (the old
  // computer's beep before its report).
  eng::Rect* document(std::string name, Box box, std::string page, Sound sound);
  // The paper sound, loaded the first time it is asked for.
  Sound paperSound();
  // Switches a hotspot or picture off: it takes no more touches.
  static void switchOff(eng::Node* node);
  static void switchOn(eng::Node* node);

  // ---- Leaving ----
  // A way on: a hotspot that, once per visit, runs the instance's step
  // before, plays the sound, runs the exit clean-up, closes the tray and
  // changes to `target` (cross-fade as a rule). A touch after the scene has
  // asked for a change does nothing.
  eng::Rect* exit(std::string name, Box box, std::string target, ExitOptions options = {});
  // Exit clean-up, close the tray, change to `target` (cross-fade as a rule).
  void leave(const std::string& target, eng::Transition transition = eng::Transition::CrossFade);
  // Exit clean-up, then the change, closing the tray or not.
  void go(const std::string& target, eng::Transition transition, Tray tray);
  // Changes to the scene itself with no transition: a fresh build.
  void reload();
  void reloadAfter(double ms);
  // A one-shot timer that runs the exit steps and changes to `target`.
  void timedMove(double ms, const std::string& target, eng::Transition transition, Tray tray = Tray::Closes);
  // The back arrow, made now (most scenes make it last), with the scene's
  // variant; it runs the exit clean-up, plays the click, closes the tray
  // and changes to `parent`.
  eng::Image* backArrow(const std::string& parent, BackArrowOptions options = {});
  eng::Image* backArrowNode() const { return backArrow_; }
  // Whether the scene may still change: it is the screen shown (or being
  // built) and has not asked for a change yet. Moves and reloads that come
  // due after the scene was left are dropped.
  bool live() const;
  // From now until the scene asks for a change (or goes), every touch on the
  // canvas is claimed by an invisible cover above every screen and the
  // overlay: the scene's own objects, the tray toggle and the notebook and
  // menu buttons all ignore it. For a scene that has started its one way
  // out and must not be left or started again meanwhile.
  void holdEveryTouch();

  // ---- Exit clean-up ----
  // The scene starts particle effects: clears every effect now, and again
  // on each exit it offers.
  void usesParticles();
  // A channel of the scene's own: stopped on each of its exits, and when
  // the scene goes by any other way (the overlay's buttons).
  void ownsChannel(int channel);
  // Fades one of its own channels out over `ms` and lets it go: the fade
  // runs on by itself, through the scene's later exits too.
  void fadeOutChannel(int channel, double ms);
  // Another step of the scene's exit clean-up.
  void onExit(std::function<void()> step);
  // Runs the clean-up now (every exit of the frame calls it).
  void exitCleanUp();

  // Whether a screen of that name is registered (built yet).
  static bool exists(const std::string& screen);
  // A console line.
  static void log(const std::string& line);

  // ---- Time ----
  // A one-shot timer of the scene's own: dropped if the scene goes first, or
  // has asked for a change by then.
  void after(double ms, std::function<void()> step);
  // A callback on every frame while the scene lives.
  void everyFrame(std::function<void(double now)> step);
  // Moves a node of the scene's own over time.
  static void tween(eng::Node* node, eng::TweenTo to, eng::TweenOptions options = {});

  // ---- Sounds ----
  // Loads a sound of the scene's own; it is released when the scene goes.
  eng::Sound sound(const std::string& file);
  // Releases one of its sounds before the scene goes.
  static void release(Sound sound);
  // The shared button click.
  static void click();
  eng::Sound stream(const std::string& file);
  // Plays on any free channel.
  int play(eng::Sound sound, int loops = 0);
  // Plays on a numbered channel, setting its volume first, so that a level
  // left by another scene does not carry over; optionally fading in.
  int playOn(int channel, eng::Sound sound, int loops = 0, double volume = 1, double fadeInMs = 0);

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
  CluePhoto& cluePhoto(Field field);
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
  void change(const std::string& target, eng::Transition transition, Tray tray, bool click, eng::Sound clickSound);
  template <class T>
  T& own(std::unique_ptr<T> part);
  void releaseTouches();

  std::string sceneName_;
  bool leaving_ = false;
  bool cleanedUp_ = false;
  bool particles_ = false;
  std::vector<int> channels_;
  std::vector<std::function<void()>> exitSteps_;
  eng::Image* backArrow_ = nullptr;
  std::weak_ptr<eng::Node> touchCover_;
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
bool firstShowing(Field field);
// Set by the scene that causes the effect: true while the field is 1, and
// the field goes back to 0 at once.
bool takeSignal(Field field);

// ---- Languages ----
// A text in the player's language: the English one when `idioma` is "en".
const std::string& textInLanguage(const std::string& es, const std::string& en);
// A picture with words: the Spanish file when `idioma` is "es", else the English one.
const std::string& pictureInLanguage(const std::string& es, const std::string& en);

}  // namespace patterns
