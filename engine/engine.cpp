#include "engine/engine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/particles/particles.h"

namespace eng {

namespace {
Engine* gEngine = nullptr;
}

Engine& engine() { return *gEngine; }
bool hasEngine() { return gEngine != nullptr; }

Engine::Engine(EngineParts parts) : contentScale_(parts.contentScale), echoConsole_(parts.echoConsole) {
  gEngine = this;
  stageLifetime_ = std::make_shared<Lifetime>("stage");
  context_ = stageLifetime_;
  root_ = Group::create();
  root_->name = "stage";
  root_->setLifetime(stageLifetime_);
  root_->markStageRoot();
  content_ = root_->addGroup();
  content_->name = "content";
  top_ = root_->addGroup();
  top_->name = "top";
  for (auto& r : parts.assetRoots) assets_.addRoot(r);
  services_ = std::move(parts.services);
  audio_ = std::make_unique<Audio>(
      std::move(parts.audioDevice), [this](const std::string& f) { return assets_.resolve(f); },
      [this](const std::string& line) { log(line); });
  scenes_ = std::make_unique<Scenes>(*this);
  particles_ = std::make_unique<Particles>(*this);
}

Engine::~Engine() {
  scenes_->shutdown();
  particles_->clearAll();
  root_.reset();
  scenes_.reset();
  particles_.reset();
  audio_.reset();
  if (gEngine == this) gEngine = nullptr;
}

void Engine::invoke(const LifetimeRef& owner, const std::function<void()>& fn) {
  LifetimeRef saved = context_;
  context_ = owner ? owner : stageLifetime_;
  ++invokeDepth_;
  fn();
  --invokeDepth_;
  context_ = saved;
  if (invokeDepth_ == 0) scenes_->processPending();
}

void Engine::dropOwned(const Lifetime* owner) {
  timers_.dropOwnedBy(owner);
  tweens_.dropCallbacksOf(owner);
  audio_->releaseOwnedBy(owner);
}

void Engine::advance(double ms) {
  now_ += ms;
  // The audio clock moves first, so that a sound or fade started by this
  // frame's callbacks counts from this frame's time, not the last one's.
  audio_->step(now_);
  Invoker invoker = [this](const LifetimeRef& owner, const std::function<void()>& fn) { invoke(owner, fn); };
  timers_.step(now_, invoker);
  tweens_.step(now_, invoker);
  particles_->step(now_);
  scenes_->step(now_);
}

Tweens::Id Engine::tween(Node* node, TweenTo to, TweenOptions options) {
  return tweens_.add(node, to, std::move(options), now_, context_);
}

Timers::Id Engine::after(double ms, std::function<void()> fn) {
  return timers_.after(now_, ms, std::move(fn), context_);
}

void Engine::pictureSoon(const std::string& file) {
  if (std::find(picturesSoon_.begin(), picturesSoon_.end(), file) != picturesSoon_.end()) return;
  if (picturesSoon_.size() >= kMostPicturesSoon) picturesSoon_.erase(picturesSoon_.begin());
  picturesSoon_.push_back(file);
}

std::vector<std::string> Engine::takePicturesSoon() { return std::exchange(picturesSoon_, {}); }

std::optional<double> Engine::msToNextTimer() const {
  auto due = timers_.nextDue();
  if (!due) return std::nullopt;
  return std::max(0.0, *due - now_);
}

Timers::Id Engine::everyFrame(std::function<void(double)> fn) { return timers_.everyFrame(std::move(fn), context_); }

void Engine::cancelTimer(Timers::Id id) { timers_.cancel(id); }

std::vector<std::weak_ptr<Node>> Engine::hitList(Vec2 point) const {
  std::vector<std::weak_ptr<Node>> hits;
  // Nothing is drawn outside the canvas (the window's bars stay black), so
  // nothing there takes a touch: not the closed tray below it, nor a
  // screen's object that reaches past its edge.
  if (!(point.x >= 0 && point.x < kCanvasWidth && point.y >= 0 && point.y < kCanvasHeight)) return hits;
  // Topmost first: children in reverse drawing order, each before its parent.
  std::function<void(const Node&)> visit = [&](const Node& n) {
    if (!n.visible) return;
    if (n.kind() == Node::Kind::Group) {
      const auto& g = static_cast<const Group&>(n);
      const auto& kids = g.children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) visit(**it);
      return;
    }
    if (n.hasHandler() && n.acceptsTouches() && n.contains(point))
      hits.push_back(std::const_pointer_cast<Node>(n.shared_from_this()));
  };
  visit(*root_);
  return hits;
}

void Engine::touch(const Touch& t) {
  bool ends = t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Cancelled;
  // Touches during a transition are ignored, to their end.
  if (scenes_->transitioning() || ignoredTouches_.count(t.id)) {
    if (t.phase == Touch::Phase::Began || !ends) ignoredTouches_[t.id] = true;
    if (ends) ignoredTouches_.erase(t.id);
    focus_.erase(t.id);
    return;
  }
  if (auto it = focus_.find(t.id); it != focus_.end()) {
    auto n = it->second.lock();
    if (ends) focus_.erase(it);
    if (n && n->attached() && n->hasHandler()) {
      TouchHandler h = n->handler();
      invoke(n->owner(), [&] { h(t); });
      return;
    }
    if (!ends) return;
  }
  auto hits = hitList(t.point);
  for (auto& weak : hits) {
    auto n = weak.lock();
    // Skip what an earlier handler of this touch removed, hid or switched off.
    if (!n || !n->attached() || !n->acceptsTouches() || !n->hasHandler()) continue;
    unsigned long before = scenes_->changeRequests();
    bool popupBefore = scenes_->popupOpen();
    TouchHandler h = n->handler();
    bool claimed = false;
    invoke(n->owner(), [&] { claimed = h(t); });
    if (claimed || scenes_->changeRequests() != before) break;
    // A pop-up opened or closed by this touch ends it: the new page takes no
    // part of it, and closing a page does not reach through to the screen.
    if (popupBefore != scenes_->popupOpen()) break;
  }
}

void Engine::captureTouch(Node* node, int touchId) {
  if (node) focus_[touchId] = node->weak_from_this();
}

void Engine::releaseTouch(int touchId) { focus_.erase(touchId); }

void Engine::appEvent(AppEvent event) {
  if (appHandler_) invoke(stageLifetime_, [&] { appHandler_(event); });
}

void Engine::log(const std::string& line) {
  console_.push_back(line);
  if (echoConsole_) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

}  // namespace eng
