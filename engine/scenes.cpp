/*
 * Builds registered screens on request and swaps them inside one view group. change() only queues
 * a request; processPending() takes requests in order, builds the next screen and either frees the
 * old one at once or keeps it in previous_ until step() finds the transition finished. Pop-ups go
 * through the same build() and destroy(), opening at once but closing in two stages.
 */
#include "engine/scenes.h"

#include "engine/engine.h"

namespace eng {

double transitionMs(Transition t) {
  switch (t) {
    case Transition::None:
      return 0;
    case Transition::CrossFade:
      return 400;
    case Transition::Fade:
      return 600;
    case Transition::SlideFromLeft:
    case Transition::SlideFromRight:
    case Transition::SlideFromTop:
    case Transition::SlideFromBottom:
      return 500;
    case Transition::FlipDown:
      return 500;
  }
  return 0;
}

Scenes::Scenes(Engine& engine) : engine_(engine), view_(Group::create()) { view_->name = "scenes"; }

Scenes::~Scenes() { shutdown(); }

void Scenes::add(const std::string& name, ScreenBuilder build) { registry_[name] = std::move(build); }

bool Scenes::has(const std::string& name) const { return registry_.count(name) > 0; }

std::vector<std::string> Scenes::names() const {
  std::vector<std::string> out;
  for (const auto& [name, build] : registry_) out.push_back(name);
  return out;
}

void Scenes::change(const std::string& name, Transition transition) {
  // Counted before the name is checked, so a refused request raises changeRequests() too.
  ++requests_;
  // Refused at once, so that no unregistered name is ever reported as the
  // screen being changed to.
  if (!has(name)) {
    engine_.log("unknown screen " + name);
    return;
  }
  queue_.push_back({name, transition});
}

std::string Scenes::currentName() const {
  // The newest request wins: with one screen shown and two more queued, this gives the second
  // queued name.
  if (!queue_.empty()) return queue_.back().name;
  return current_.name;
}

void Scenes::openPopup(const std::string& name) {
  auto it = registry_.find(name);
  if (it == registry_.end()) {
    engine_.log("unknown screen " + name);
    return;
  }
  // The old pop-up goes before the new builder runs, so a builder that returns nothing leaves no
  // pop-up open.
  if (popup_.group) destroy(popup_);
  popupClosing_ = false;
  popup_ = build(name);
  if (!popup_.group) return;
  // The claimer at the bottom of the pop-up keeps touches from the screen beneath.
  auto claimer = std::make_shared<Rect>(kCanvasWidth, kCanvasHeight, Color{0, 0, 0, 0});
  claimer->alpha = 0;
  claimer->hitWhenTransparent = true;
  claimer->name = "popup-claimer";
  claimer->onTouch([](const Touch&) { return true; });
  popup_.group->insertAt(0, claimer);
  view_->insert(popup_.group);
}

void Scenes::closePopup() {
  if (!popup_.group || popupClosing_) return;
  // Hidden at once; freed after the running handler returns, since that
  // handler may belong to the pop-up itself.
  popup_.group->visible = false;
  popupClosing_ = true;
  // The lifetime ends here, while the group stays in the view, hidden, until processPending()
  // destroys it.
  popup_.lifetime->alive = false;
  engine_.dropOwned(popup_.lifetime.get());
}

Scenes::Screen Scenes::build(const std::string& name) {
  Screen s;
  s.name = name;
  s.lifetime = std::make_shared<Lifetime>(name);
  // While a builder runs, processPending() returns at once, so a screen change cannot start inside
  // another screen's build.
  building_ = true;
  engine_.invoke(s.lifetime, [&] { s.group = registry_[name](); });
  building_ = false;
  if (!s.group) {
    engine_.log("screen " + name + " built nothing");
    s.lifetime->alive = false;
    engine_.dropOwned(s.lifetime.get());
    // An empty Screen tells the callers that the build failed; processPending() then keeps the
    // current screen and goes on to the next request.
    return {};
  }
  s.group->setLifetime(s.lifetime);
  return s;
}

void Scenes::destroy(Screen& screen) {
  if (screen.lifetime) {
    screen.lifetime->alive = false;
    engine_.dropOwned(screen.lifetime.get());
  }
  if (screen.group) {
    view_->detach(screen.group.get());
  }
  // Leaves the slot empty, so destroying it again does nothing; shutdown() relies on this for
  // slots not in use.
  screen = {};
}

void Scenes::processPending() {
  if (building_) return;
  if (popupClosing_) {
    destroy(popup_);
    popupClosing_ = false;
  }
  // Requests without a transition run one after another in a single call; one that starts a
  // transition ends the loop, and the rest wait for finishTransition().
  while (!transition_.active && !queue_.empty()) {
    Request req = queue_.front();
    queue_.pop_front();
    if (!has(req.name)) {
      engine_.log("unknown screen " + req.name);
      continue;
    }
    // A pop-up never outlives the screen beneath it.
    if (popup_.group) destroy(popup_);
    Screen next = build(req.name);
    if (!next.group) continue;
    view_->insert(next.group);
    previous_ = std::move(current_);
    current_ = std::move(next);
    double length = transitionMs(req.transition);
    // The first screen has nothing to leave from, so it appears at once whatever transition was
    // asked for.
    if (length <= 0 || !previous_.group) {
      destroy(previous_);
    } else {
      transition_.active = true;
      transition_.kind = req.transition;
      transition_.start = engine_.now();
      transition_.length = length;
      transition_.progress = 0;
    }
    // Builds may have closed or opened things; run what that asked for.
    if (popupClosing_) {
      destroy(popup_);
      popupClosing_ = false;
    }
  }
}

void Scenes::step(double now) {
  if (transition_.active) {
    // With a start of 1000 and a length of 400, a step at 1100 gives 0.25; a late frame at 1500 is
    // capped at 1.
    transition_.progress = std::min(1.0, (now - transition_.start) / transition_.length);
    if (transition_.progress >= 1) finishTransition();
  }
  // Runs after the transition may have ended, so a waiting request can start in this same step.
  processPending();
}

void Scenes::finishTransition() {
  transition_.active = false;
  transition_.progress = 1;
  destroy(previous_);
}

TransitionView Scenes::transitionView() const {
  TransitionView v;
  v.to = current_.group.get();
  if (transition_.active) {
    v.from = previous_.group.get();
    v.kind = transition_.kind;
    v.progress = transition_.progress;
  }
  return v;
}

// The registry and the view group are kept, so screens can be asked for again afterwards.
void Scenes::shutdown() {
  queue_.clear();
  transition_.active = false;
  destroy(popup_);
  destroy(previous_);
  destroy(current_);
  popupClosing_ = false;
}

}  // namespace eng
