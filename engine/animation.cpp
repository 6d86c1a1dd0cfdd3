#include "engine/animation.h"

#include <algorithm>

namespace eng {

namespace {

using Field = std::optional<double> TweenTo::*;
constexpr Field kFields[] = {&TweenTo::x,      &TweenTo::y,        &TweenTo::xScale,
                             &TweenTo::yScale, &TweenTo::rotation, &TweenTo::alpha};

double& property(Node& n, Field f) {
  if (f == &TweenTo::x) return n.x;
  if (f == &TweenTo::y) return n.y;
  if (f == &TweenTo::xScale) return n.xScale;
  if (f == &TweenTo::yScale) return n.yScale;
  if (f == &TweenTo::rotation) return n.rotation;
  return n.alpha;
}

}  // namespace

Tweens::Id Tweens::add(Node* node, TweenTo to, TweenOptions options, double now, LifetimeRef owner) {
  if (!node) return 0;
  Tween t;
  t.id = next_++;
  t.node = node->weak_from_this();
  t.to = to;
  t.startAt = now + std::max(0.0, options.delay);
  t.options = std::move(options);
  t.owned = owner != nullptr;
  t.owner = owner;
  tweens_.push_back(std::move(t));
  return tweens_.back().id;
}

void Tweens::cancel(Id id) {
  if (id == 0) return;
  for (Tween& t : tweens_)
    if (t.id == id) t.done = true;
}

void Tweens::step(double now, const Invoker& invoke) {
  // Index loop: callbacks may add tweens, which then take their first step now.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].done) continue;
    auto node = tweens_[i].node.lock();
    if (!node) {
      tweens_[i].done = true;
      continue;
    }
    if (now < tweens_[i].startAt) continue;
    if (!tweens_[i].started) {
      tweens_[i].started = true;
      for (Field f : kFields)
        if (tweens_[i].to.*f) tweens_[i].from.*f = property(*node, f);
      if (tweens_[i].options.onStart && isAlive(tweens_[i].owner)) {
        auto fn = tweens_[i].options.onStart;
        // Let go of the object while the callback runs, so that removing it
        // there frees it and this tween stops without its completion.
        node.reset();
        invoke(tweens_[i].owner.lock(), fn);
        node = tweens_[i].node.lock();
        if (!node) {
          tweens_[i].done = true;
          continue;
        }
      }
    }
    double time = tweens_[i].options.time;
    double progress = time <= 0 ? 1.0 : (now - tweens_[i].startAt) / time;
    Tween& t = tweens_[i];
    if (progress >= 1) {
      for (Field f : kFields)
        if (t.to.*f) property(*node, f) = *(t.to.*f);
      t.done = true;
      if (t.options.onComplete && isAlive(t.owner)) {
        auto fn = std::move(t.options.onComplete);
        auto owner = t.owner.lock();
        invoke(owner, fn);
      }
    } else {
      for (Field f : kFields)
        if (t.to.*f) property(*node, f) = *(t.from.*f) + (*(t.to.*f) - *(t.from.*f)) * progress;
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.done; });
}

void Tweens::dropCallbacksOf(const Lifetime* owner) {
  for (auto& t : tweens_) {
    auto o = t.owner.lock();
    if (!o || o.get() == owner) {
      t.options.onStart = nullptr;
      t.options.onComplete = nullptr;
      // A delayed move that has not begun is its screen's plan: it goes with it.
      if (t.owned && !t.started && t.options.delay > 0) t.done = true;
    }
  }
}

Timers::Id Timers::after(double now, double ms, std::function<void()> fn, LifetimeRef owner) {
  Id id = next_++;
  timers_.push_back({id, now + std::max(0.0, ms), std::move(fn), owner, owner.get()});
  return id;
}

Timers::Id Timers::everyFrame(std::function<void(double)> fn, LifetimeRef owner) {
  Id id = next_++;
  frames_.push_back({id, std::move(fn), owner, owner.get()});
  return id;
}

void Timers::cancel(Id id) {
  std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
  for (auto& f : frames_)
    if (f.id == id) f.fn = nullptr;
}

void Timers::step(double now, const Invoker& invoke) {
  // Fire in due order; ties keep the order in which they were made.
  std::vector<std::pair<double, Id>> order;
  for (const auto& t : timers_)
    if (t.dueAt <= now) order.push_back({t.dueAt, t.id});
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& due : order) {
    Id id = due.second;  // a plain copy: some compilers refuse to capture a structured binding
    auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    if (it == timers_.end()) continue;  // cancelled or dropped by an earlier one
    auto fn = std::move(it->fn);
    auto owner = it->owner;
    timers_.erase(it);
    if (fn && isAlive(owner)) invoke(owner.lock(), fn);
  }
  size_t count = frames_.size();  // callbacks added now start next frame
  for (size_t i = 0; i < count && i < frames_.size(); ++i) {
    if (!frames_[i].fn || !isAlive(frames_[i].owner)) continue;
    auto fn = frames_[i].fn;
    invoke(frames_[i].owner.lock(), [&] { fn(now); });
  }
  std::erase_if(frames_, [](const Frame& f) { return !f.fn || !isAlive(f.owner); });
}

void Timers::dropOwnedBy(const Lifetime* owner) {
  std::erase_if(timers_, [owner](const Timer& t) { return t.ownerKey == owner; });
  for (auto& f : frames_)
    if (f.ownerKey == owner) f.fn = nullptr;
}

}  // namespace eng
