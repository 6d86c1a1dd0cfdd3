#pragma once

// Lifetimes tie timers, tweens' callbacks, frame callbacks and sounds to the
// screen (or stage layer) that made them. When a screen goes, its lifetime
// ends and everything tied to it is dropped without running.

#include <memory>
#include <string>

namespace eng {

struct Lifetime {
  explicit Lifetime(std::string name) : name(std::move(name)) {}
  std::string name;
  bool alive = true;
};

using LifetimeRef = std::shared_ptr<Lifetime>;
using LifetimeWeak = std::weak_ptr<Lifetime>;

inline bool isAlive(const LifetimeWeak& w) {
  auto l = w.lock();
  return l && l->alive;
}

}  // namespace eng
