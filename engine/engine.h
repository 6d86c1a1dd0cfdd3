#pragma once

// The engine: one thread, one loop. The backend feeds it frames, touches and
// app events; it runs timers, tweens, frame callbacks, particles, audio fades
// and screen changes, one at a time.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/scenes.h"
#include "engine/services/services.h"

namespace eng {

class Particles;

enum class AppEvent { Suspend, Resume, Exit };

// What a backend hands the engine.
struct EngineParts {
  std::unique_ptr<AudioDevice> audioDevice;
  std::unique_ptr<Services> services;
  std::vector<std::string> assetRoots;  // searched in order
  double contentScale = 2;              // device pixels per canvas point
  bool echoConsole = true;              // also print console lines to stdout
};

class Engine {
 public:
  explicit Engine(EngineParts parts);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- The stage ----
  // The root holds the game's layers (`content`, in which start-up builds its
  // holder, bands and overlay) and, above them, the top layer for act cards.
  Group& root() { return *root_; }
  Group& content() { return *content_; }
  Group& topLayer() { return *top_; }
  const LifetimeRef& stageLifetime() const { return stageLifetime_; }

  Scenes& scenes() { return *scenes_; }
  Audio& audio() { return *audio_; }
  Particles& particles() { return *particles_; }
  Services& services() { return *services_; }
  Assets& assets() { return assets_; }
  double contentScale() const { return contentScale_; }
  void setContentScale(double s) { contentScale_ = s; }

  // ---- Time ----
  double now() const { return now_; }
  // One frame: the clock moves on by `ms`, then audio fades, due timers,
  // frame callbacks, tweens, particles and screen transitions run.
  void advance(double ms);

  // ---- Animation, owned by the current context ----
  Tweens::Id tween(Node* node, TweenTo to, TweenOptions options = {});
  void cancelTween(Tweens::Id id) { tweens_.cancel(id); }
  Timers::Id after(double ms, std::function<void()> fn);
  Timers::Id everyFrame(std::function<void(double now)> fn);
  void cancelTimer(Timers::Id id);
  size_t tweenCount() const { return tweens_.size(); }
  size_t timerCount() const { return timers_.pendingTimers(); }
  // How long until the next one-shot timer is due (0 when one is overdue);
  // nothing when none waits. A window may sleep this long when nothing moves.
  std::optional<double> msToNextTimer() const;

  // ---- Input ----
  void touch(const Touch& touch);
  // Sends the rest of a touch (its moves and its end) to `node` alone,
  // wherever it goes; a scroll view takes over a touch this way.
  void captureTouch(Node* node, int touchId);
  void releaseTouch(int touchId);
  void appEvent(AppEvent event);
  void onAppEvent(std::function<void(AppEvent)> handler) { appHandler_ = std::move(handler); }

  // ---- Console ----
  void log(const std::string& line);

  // ---- Pictures of a screen to come ----
  // A screen that can tell which screen is likely to follow it names that
  // screen's heaviest pictures here, so that a backend which decodes ahead
  // reads them before the next screen is even built. Only the latest
  // kMostPicturesSoon are kept for a backend that never takes them.
  static constexpr size_t kMostPicturesSoon = 8;
  void pictureSoon(const std::string& file);
  std::vector<std::string> takePicturesSoon();
  const std::vector<std::string>& consoleLines() const { return console_; }

  // ---- Ownership ----
  // The screen (or stage layer) that what is made now belongs to.
  const LifetimeRef& context() const { return context_; }
  // Runs `fn` on behalf of `owner`, then carries out asked-for screen changes.
  void invoke(const LifetimeRef& owner, const std::function<void()>& fn);
  // Drops every timer, frame callback, tween callback and sound of an owner.
  void dropOwned(const Lifetime* owner);

  // The objects a touch at `point` would reach, topmost first.
  std::vector<std::weak_ptr<Node>> hitList(Vec2 point) const;

 private:
  std::shared_ptr<Group> root_;
  Group* content_ = nullptr;
  Group* top_ = nullptr;
  LifetimeRef stageLifetime_;
  std::vector<std::string> picturesSoon_;
  LifetimeRef context_;
  int invokeDepth_ = 0;

  Assets assets_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Scenes> scenes_;
  std::unique_ptr<Particles> particles_;
  double contentScale_;
  bool echoConsole_;

  double now_ = 0;
  Tweens tweens_;
  Timers timers_;
  std::unordered_map<int, std::weak_ptr<Node>> focus_;
  std::unordered_map<int, bool> ignoredTouches_;
  std::function<void(AppEvent)> appHandler_;
  std::vector<std::string> console_;
};

// The engine that is running (there is one at a time).
Engine& engine();
bool hasEngine();

// Shortcuts for game code.
inline Tweens::Id tween(Node* node, TweenTo to, TweenOptions options = {}) {
  return engine().tween(node, to, std::move(options));
}
inline Timers::Id after(double ms, std::function<void()> fn) { return engine().after(ms, std::move(fn)); }

}  // namespace eng
