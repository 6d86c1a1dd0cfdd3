#pragma once

// Tweens, one-shot timers and per-frame callbacks, all stepped by the engine's
// one loop on a clock in milliseconds.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/lifetime.h"
#include "engine/node.h"

namespace eng {

// The properties a tween drives; unset ones are left alone.
struct TweenTo {
  std::optional<double> x{}, y{}, xScale{}, yScale{}, rotation{}, alpha{};
};

struct TweenOptions {
  double time = 500;  // ms; 0 applies the target when the tween starts
  double delay = 0;   // ms before the tween starts and reads its start values
  std::function<void()> onStart{};
  std::function<void()> onComplete{};
};

// Runs a callback on behalf of an owner (sets the context that new timers,
// tweens and sounds belong to, and carries out screen changes afterwards).
using Invoker = std::function<void(const LifetimeRef& owner, const std::function<void()>& fn)>;

class Tweens {
 public:
  // Linear easing. Several tweens may drive one property; they step in
  // creation order, so the latest writes last. The last step sets the target
  // exactly. A tween whose object is gone stops without its completion. A
  // tween made by a screen that has gone drops its callbacks; one that was
  // under way (or had no delay) still moves its object to the end, one still
  // waiting out its delay never starts: a timed move does not outlive its
  // screen.
  using Id = std::uint64_t;

  Id add(Node* node, TweenTo to, TweenOptions options, double now, LifetimeRef owner);
  // Stops a tween where it is, without its completion (0 and unknown ids do nothing).
  void cancel(Id id);
  void step(double now, const Invoker& invoke);
  void dropCallbacksOf(const Lifetime* owner);
  size_t size() const { return tweens_.size(); }

 private:
  struct Tween {
    Id id = 0;
    std::weak_ptr<Node> node;
    TweenTo to;
    TweenTo from;
    TweenOptions options;
    double startAt = 0;
    bool started = false;
    bool done = false;
    bool owned = false;  // made on behalf of a screen or stage layer
    LifetimeWeak owner;
  };
  std::vector<Tween> tweens_;
  Id next_ = 1;
};

class Timers {
 public:
  using Id = std::uint64_t;

  Id after(double now, double ms, std::function<void()> fn, LifetimeRef owner);
  Id everyFrame(std::function<void(double now)> fn, LifetimeRef owner);
  void cancel(Id id);
  // Fires the one-shot timers due by `now` (in due order), then the frame
  // callbacks. Timers made while firing wait for the next frame.
  void step(double now, const Invoker& invoke);
  void dropOwnedBy(const Lifetime* owner);
  size_t pendingTimers() const { return timers_.size(); }
  // When the earliest one-shot timer is due; nothing when none waits.
  std::optional<double> nextDue() const;
  size_t frameCallbacks() const { return frames_.size(); }

 private:
  struct Timer {
    Id id;
    double dueAt;
    std::function<void()> fn;
    LifetimeWeak owner;
    const Lifetime* ownerKey;
  };
  struct Frame {
    Id id;
    std::function<void(double)> fn;
    LifetimeWeak owner;
    const Lifetime* ownerKey;
  };
  Id next_ = 1;
  std::vector<Timer> timers_;
  std::vector<Frame> frames_;
};

}  // namespace eng
