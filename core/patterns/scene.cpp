/*
 * Builds a screen from its form and builder, gives the builder the calls that make pictures, touch
 * areas, sounds and parts, and takes the scene down again. makeScreen() runs the entry steps
 * before the builder, so the builder already sees the recorded state. Exits, the back arrow, timed
 * moves and reloads all meet in change(), which checks live(), runs the clean-up and then asks the
 * scene manager for the new screen. Because a new scene can exist before the old one is destroyed,
 * a map shared by all scenes tells the destructor which channels still belong to the scene.
 */
#include "core/patterns/scene.h"

#include <algorithm>
#include <map>

#include "core/fields.h"
#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/patterns/backgrounds.h"
#include "core/patterns/banner.h"
#include "core/patterns/clue_photo.h"
#include "core/patterns/door.h"
#include "core/patterns/items.h"
#include "core/patterns/keypad.h"
#include "core/screens.h"
#include "core/shared.h"
#include "engine/engine.h"
#include "engine/particles/particles.h"

namespace patterns {

namespace {

constexpr const char* kBackArrowPicture = "Graficos/Batras.png";
constexpr const char* kClickFile = "Audio/SBoton.wav";

// The scene that last played on each numbered channel: a scene that goes
// stops its own channels only while no later scene has taken them over
// (a reload builds the new scene before the old one goes).
std::map<int, const Scene*>& channelPlayers() {
  // The pointers are compared and not followed. The destructor removes its own entries, so that a
  // later scene allocated at the same address is not taken for the old one.
  static std::map<int, const Scene*> players;
  return players;
}

// True for a field with a save position above 0 or one in the run-only list; record() uses it to
// pass over scenes whose visited field does not exist.
bool knownField(const std::string& name) {
  if (game::savePosition(name) > 0) return true;
  auto runOnly = game::runOnlyFields();
  return std::find(runOnly.begin(), runOnly.end(), name) != runOnly.end();
}

void closeTray() {
  if (game::hasInventario()) game::inventario().cierremanual();
}

}  // namespace

BannerRules bannerRulesFor(std::string_view scene) {
  // Scene names are "E" and a two-digit number; the later acts begin at 37.
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The length is tested first, so the three index reads stay in range. "E36X" gives 3 * 10 + 6 =
  // 36 and the default rules, "E37X" gives 37 and the later ones; a name without two digits after
  // the E also gets the defaults.
  if (scene.size() < 3 || scene[0] != 'E' || !digit(scene[1]) || !digit(scene[2])) return {};
  int number = (scene[1] - '0') * 10 + (scene[2] - '0');
  if (number < 37) return {};
  return {.remarksGuarded = true, .clearOthers = true};
}

// The flag is read once, when the picture is made. A flag that changes later does not alter the
// picture until a handler does so or the scene is built again.
Look shownWhen(Field flag, Look otherwise) { return game::flag(flag) ? Look::Shown : otherwise; }

Look hiddenWhen(Field flag) { return game::flag(flag) ? Look::Hidden : Look::Shown; }

// Recording comes before the builder, so a builder that reads `escena` finds its own screen there.
// A Popup matches none of the conditions and goes straight to its builder, and without an
// inventory the overlay steps are skipped.
std::shared_ptr<Scene> makeScreen(const std::string& name, Form form, const Builder& build) {
  bool overlay = game::hasInventario();
  if (form == Form::Scene && overlay) game::inventario().mostrari();
  auto scene = std::make_shared<Scene>(name);
  if (form == Form::Scene || form == Form::RecordedPage) scene->record();
  if ((form == Form::Page || form == Form::RecordedPage) && overlay) game::inventario().esconderi();
  if (build) build(*scene);
  return scene;
}

void addScreen(eng::Engine& engine, const std::string& name, Form form, Builder build) {
  bool records = form == Form::Scene || form == Form::RecordedPage;
  game::addScreen(engine, name, records ? game::Records::Itself : game::Records::Nothing,
                  [name, form, build = std::move(build)] { return makeScreen(name, form, build); });
}

// ---- Entering ----

Scene::Scene(std::string name) : sceneName_(std::move(name)), rules_(bannerRulesFor(sceneName_)) {
  // The parameter hides the inherited member of the same name and has already been moved from,
  // hence `this->` and the copy from sceneName_.
  this->name = sceneName_;
}

Scene::~Scene() {
  releaseTouches();
  // A scene left through the overlay's buttons ran no clean-up of its own:
  // its channels stop now, unless a later scene has taken them over.
  auto& players = channelPlayers();
  // After a clean-up the list is taken as empty: the channels were stopped then, and a scene built
  // since may be playing on them.
  for (int channel : cleanedUp_ ? std::vector<int>{} : channels_) {
    auto it = players.find(channel);
    // A channel with no entry is still stopped, since it may be owned without having been started
    // through playOn(). Only an entry naming another scene protects it.
    if (it != players.end() && it->second != this) continue;
    if (it != players.end()) players.erase(it);
    // The scene may be destroyed when there is no engine any more.
    if (eng::hasEngine()) eng::engine().audio().stop(channel);
  }
  // Catches what the loop above leaves: channels played on but not declared with ownsChannel(),
  // and every entry of a scene that was already cleaned up. erase() returns the next position, so
  // the loop advances in one branch or the other.
  for (auto it = players.begin(); it != players.end();) {
    if (it->second == this) it = players.erase(it);
    else ++it;
  }
}

void Scene::record() {
  game::setText("escena", sceneName_);
  std::string visited = visitedField(sceneName_);
  if (!visited.empty() && knownField(visited)) game::set(Field::computed(visited), 1);
}

// ---- Pictures and touches ----

eng::Image* Scene::background() { return background(backgroundFile(sceneName_, game::text("idioma"))); }

eng::Image* Scene::background(std::string file) {
  return picture(kBackgroundNode, std::move(file), {0, 0, eng::kCanvasWidth, eng::kCanvasHeight});
}

void Scene::pictureSoon(const std::string& file) { eng::engine().pictureSoon(file); }

eng::Image* Scene::picture(std::string name, std::string file, Box box, Look look) {
  auto* image = addImage(std::move(file), box.w, box.h);
  image->name = std::move(name);
  image->placeAt(box.x, box.y);
  if (look == Look::Transparent) image->alpha = 0;
  if (look == Look::Hidden) image->visible = false;
  return image;
}

eng::Rect* Scene::hotspot(std::string name, Box box, std::function<void()> action) {
  auto* spot = addHotspot(box.x, box.y, box.w, box.h);
  spot->name = std::move(name);
  // With no action the spot gets no handler here, so the caller can attach one later, for example
  // through onPress().
  if (action) spot->onTap(std::move(action));
  return spot;
}

eng::Sound Scene::paperSound() {
  if (!paper_) paper_ = sound("Audio/papel.wav");
  return paper_;
}

eng::Rect* Scene::document(std::string spotName, Box box, std::string page) {
  // The paper sound is loaded while the hotspot is being made, not at the first tap.
  return document(std::move(spotName), box, std::move(page), paperSound());
}

eng::Rect* Scene::document(std::string spotName, Box box, std::string page, Sound sound) {
  // A popup does not pass through change(): leaving_ stays false and no exit step runs, so the
  // scene beneath carries on.
  return hotspot(std::move(spotName), box, [this, page = std::move(page), sound] {
    play(sound);
    eng::engine().scenes().openPopup(page);
  });
}

void Scene::onTap(eng::Node* node, std::function<void()> action) {
  if (node) node->onTap(std::move(action));
}

void Scene::onTapClaiming(eng::Node* node, std::function<void()> action) {
  if (node) node->onTapClaim(std::move(action));
}

// Capturing the touch at its start brings the end back to this node even when the finger has left
// it. The test then uses the starting point: a drag from inside to outside acts, one from outside
// to inside does not.
void Scene::onPress(eng::Node* node, std::function<void()> action) {
  if (!node) return;
  node->onTouch([node, action = std::move(action)](const eng::Touch& t) {
    // The rest of the touch comes here alone, wherever it goes.
    if (t.phase == eng::Touch::Phase::Began) eng::engine().captureTouch(node, t.id);
    else if (t.phase == eng::Touch::Phase::Ended && node->contains(t.start)) action();
    return false;
  });
}

void Scene::switchOff(eng::Node* node) {
  if (node) node->touchable = false;
}

void Scene::switchOn(eng::Node* node) {
  if (node) node->touchable = true;
}

// ---- Leaving ----

bool Scene::live() const {
  if (leaving_) return false;
  // Not yet on stage: the build is still running.
  if (!attached()) return true;
  return eng::engine().scenes().currentGroup() == this;
}

// The order matters. A refused target returns before anything is cleaned up, so the scene stays
// usable; leaving_ is set before the manager is called, so taps and timers that arrive during the
// transition find live() false.
void Scene::change(const std::string& target, eng::Transition transition, Tray tray, bool click,
                   eng::Sound clickSound) {
  if (!live()) return;
  // A way into a screen not built yet is refused with a console line, and
  // the player stays here with every other way still open.
  if (!eng::engine().scenes().has(target)) {
    eng::engine().scenes().change(target, transition);
    return;
  }
  exitCleanUp();
  if (click) eng::engine().audio().play(clickSound ? clickSound : game::SBoton);
  if (tray == Tray::Closes) closeTray();
  leaving_ = true;
  // The cover lies outside the scene's group, so without this it would go on claiming touches
  // through the transition, until the scene is destroyed.
  releaseTouches();
  eng::engine().scenes().change(target, transition);
}

void Scene::holdEveryTouch() {
  // A second call while the cover exists does nothing, so there is at most one to remove.
  if (!touchCover_.expired()) return;
  auto& engine = eng::engine();
  // The cover belongs to the stage, not to the scene's group, so that it
  // lies above the overlay; the scene takes it away again.
  engine.invoke(engine.stageLifetime(), [this, &engine] {
    eng::Rect* cover = engine.topLayer().addHotspot(0, 0, 480, 320);
    cover->name = sceneName_ + "-touch-cover";
    cover->onTouch([](const eng::Touch&) { return true; });
    // A weak reference leaves ownership with the stage; releaseTouches() copes with a cover that
    // is already gone.
    touchCover_ = cover->weak_from_this();
  });
}

void Scene::releaseTouches() {
  if (auto cover = touchCover_.lock(); cover && cover->parent()) cover->removeSelf();
  touchCover_.reset();
}

void Scene::leave(const std::string& target, eng::Transition transition) {
  change(target, transition, Tray::Closes, false, {});
}

void Scene::go(const std::string& target, eng::Transition transition, Tray tray) {
  change(target, transition, tray, false, {});
}

void Scene::reload() {
  // A reload changes nothing in the tray: only the scene is built again.
  change(sceneName_, eng::Transition::None, Tray::AsItWas, false, {});
}

void Scene::reloadAfter(double ms) {
  eng::engine().after(ms, [this] { reload(); });
}

void Scene::timedMove(double ms, const std::string& target, eng::Transition transition, Tray tray) {
  // Nothing is tested when the timer is set: go() reaches change(), which checks live() when it
  // fires. Of two moves pending together, the first that succeeds makes the other do nothing.
  eng::engine().after(ms, [this, target, transition, tray] { go(target, transition, tray); });
}

eng::Rect* Scene::exit(std::string spotName, Box box, std::string target, ExitOptions options) {
  return hotspot(std::move(spotName), box, [this, target = std::move(target), options = std::move(options)] {
    // Checked here as well as in change(), so that a second tap during the transition repeats
    // neither the `before` step nor the sound.
    if (!live()) return;
    if (options.before) options.before();
    if (options.sound) play(options.sound);
    change(target, options.transition, options.tray, false, {});
  });
}

eng::Image* Scene::backArrow(const std::string& parent, BackArrowOptions options) {
  auto* arrow = picture(kBackArrowNode, kBackArrowPicture, options.place);
  eng::Sound click = options.ownClick ? sound(kClickFile) : game::SBoton;
  arrow->onTap([this, parent, options, click] {
    if (!live()) return;
    if (options.before) options.before();
    // The click is handed to change(), which plays it after the clean-up and before the tray
    // closes.
    change(parent, options.transition, options.tray, true, click);
  });
  backArrow_ = arrow;
  return arrow;
}

// ---- Exit clean-up ----

void Scene::usesParticles() {
  particles_ = true;
  // Removes effects still running from an earlier screen before this one starts its own.
  game::Particles().clearAll();
}

void Scene::ownsChannel(int channel) {
  if (std::find(channels_.begin(), channels_.end(), channel) == channels_.end()) channels_.push_back(channel);
}

// Taking the channel off the list keeps exitCleanUp() and the destructor from cutting the fade
// short. The map entry goes only if this scene still holds it, so a later player is left in place.
void Scene::fadeOutChannel(int channel, double ms) {
  channels_.erase(std::remove(channels_.begin(), channels_.end(), channel), channels_.end());
  auto& players = channelPlayers();
  if (auto it = players.find(channel); it != players.end() && it->second == this) players.erase(it);
  eng::engine().audio().fadeOut(channel, ms);
}

void Scene::onExit(std::function<void()> step) { exitSteps_.push_back(std::move(step)); }

// Steps run in the order they were added. Calling this directly and then leaving runs them twice,
// so each step must bear repeating.
void Scene::exitCleanUp() {
  cleanedUp_ = true;
  if (particles_) game::Particles().clearAll();
  for (int channel : channels_) eng::engine().audio().stop(channel);
  for (auto& step : exitSteps_) step();
}

bool Scene::exists(const std::string& screen) { return eng::engine().scenes().has(screen); }

void Scene::log(const std::string& line) { eng::engine().log(line); }

// ---- Time ----

void Scene::after(double ms, std::function<void()> step) {
  // A step that comes due once the player has left is dropped, even while
  // the scene still fades out: the clock's unlock after a quick exit.
  eng::engine().after(ms, [this, step = std::move(step)] {
    if (!leaving_) step();
  });
}

void Scene::everyFrame(std::function<void(double)> step) { eng::engine().everyFrame(std::move(step)); }

void Scene::tween(eng::Node* node, eng::TweenTo to, eng::TweenOptions options) {
  eng::engine().tween(node, to, std::move(options));
}

// ---- Sounds ----

void Scene::release(Sound s) { eng::engine().audio().release(s); }

void Scene::click() { game::playClick(); }

eng::Sound Scene::sound(const std::string& file) {
  return eng::engine().audio().loadSound(file, eng::engine().context());
}

eng::Sound Scene::stream(const std::string& file) {
  return eng::engine().audio().loadStream(file, eng::engine().context());
}

int Scene::play(eng::Sound s, int loops) { return eng::engine().audio().play(s, {.loops = loops}); }

int Scene::playOn(int channel, eng::Sound s, int loops, double volume, double fadeInMs) {
  auto& audio = eng::engine().audio();
  audio.setVolume(channel, volume);
  // Takes the channel over from any earlier scene. On a reload the new scene writes itself here,
  // and the old one's destructor then leaves the channel playing.
  channelPlayers()[channel] = this;
  return audio.play(s, {.channel = channel, .loops = loops, .fadeInMs = fadeInMs});
}

// ---- Parts ----

template <class T>
T& Scene::own(std::unique_ptr<T> part) {
  T& ref = *part;
  // The shared_ptr<T> remembers how to destroy a T even when stored as shared_ptr<void>, so one
  // list can hold parts of different types. The part stays put on the heap as the list grows,
  // which keeps the returned reference valid.
  parts_.push_back(std::shared_ptr<T>(std::move(part)));
  return ref;
}

Banner& Scene::banner(BannerSpec spec) {
  banners_.push_back(std::make_unique<Banner>(*this, std::move(spec)));
  return *banners_.back();
}

BannerBand& Scene::band(std::string bandName) {
  auto* rect = addRect(eng::kCanvasWidth, 130, eng::Color{0, 0, 0, 1});
  rect->name = std::move(bandName);
  // The band starts invisible and waits for its alpha to be raised.
  rect->alpha = 0;
  bands_.push_back(std::make_unique<BannerBand>(rect));
  return *bands_.back();
}

PickUp& Scene::pickUp(PickUpSpec spec) { return own(std::make_unique<PickUp>(*this, std::move(spec))); }

ItemUse& Scene::use(UseSpec spec) { return own(std::make_unique<ItemUse>(*this, std::move(spec))); }

Balloon& Scene::balloon(const BalloonSpec& spec) { return own(std::make_unique<Balloon>(*this, spec)); }

CluePhoto& Scene::cluePhoto(Field field) { return own(std::make_unique<CluePhoto>(*this, field)); }

Door& Scene::door(DoorSpec spec) { return own(std::make_unique<Door>(*this, std::move(spec))); }

KeypadLock& Scene::keypad(const KeypadLayout& layout) { return own(std::make_unique<KeypadLock>(*this, layout)); }

// ---- One-shot fields and languages ----

bool firstShowing(Field field) {
  // Any value other than 0 counts as already shown, not just 1.
  if (game::num(field) != 0) return false;
  game::set(field, 1);
  return true;
}

bool takeSignal(Field field) {
  if (!game::flag(field)) return false;
  game::set(field, 0);
  return true;
}

const std::string& textInLanguage(const std::string& es, const std::string& en) {
  // The result refers to one of the arguments, so a caller passing temporaries must copy it within
  // the same expression.
  return game::text("idioma") == "en" ? en : es;
}

const std::string& pictureInLanguage(const std::string& es, const std::string& en) {
  // The fallback is the reverse of textInLanguage(): a language that is neither "es" nor "en" gets
  // the English picture but the Spanish text.
  return game::text("idioma") == "es" ? es : en;
}

}  // namespace patterns
