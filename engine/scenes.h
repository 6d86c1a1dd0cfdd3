#pragma once

// The scene manager: a registry from module name to build function, screen
// changes with transitions, and one pop-up at a time over the current screen.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lifetime.h"
#include "engine/node.h"

namespace eng {

class Engine;

enum class Transition { None, CrossFade, Fade, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom, FlipDown };

// Every transition's length, in one place.
double transitionMs(Transition t);

using ScreenBuilder = std::function<std::shared_ptr<Group>()>;

// What the renderer needs to compose a running transition.
struct TransitionView {
  const Group* from = nullptr;  // may be null (the first screen)
  const Group* to = nullptr;
  Transition kind = Transition::None;
  double progress = 1;  // 0..1
};

class Scenes {
 public:
  explicit Scenes(Engine& engine);
  ~Scenes();

  void add(const std::string& name, ScreenBuilder build);
  bool has(const std::string& name) const;
  // Every registered name, in order.
  std::vector<std::string> names() const;

  // Asks for a change; it is carried out after the running handler returns,
  // or after the running transition ends. Changing to the screen shown
  // rebuilds it. An unregistered name is logged and the screen stays.
  void change(const std::string& name, Transition transition);
  // How many changes have been asked for so far (the touch dispatch stops
  // delivering a touch once a handler has asked for one).
  unsigned long changeRequests() const { return requests_; }

  // Opens a pop-up over the current screen (closing one already open); it
  // claims every touch in the canvas that the layers above it do not take.
  void openPopup(const std::string& name);
  void closePopup();
  bool popupOpen() const { return popup_.group != nullptr && !popupClosing_; }
  const std::string& popupName() const { return popup_.name; }

  // The group every screen and pop-up is drawn in; start-up puts it on stage.
  const std::shared_ptr<Group>& view() const { return view_; }

  // The screen shown, or the one being changed to.
  std::string currentName() const;
  Group* currentGroup() const { return current_.group.get(); }
  bool transitioning() const { return transition_.active; }
  TransitionView transitionView() const;

  // Engine loop: carries out asked-for changes and ends transitions.
  void processPending();
  void step(double now);
  // Removes every screen and pop-up (the app is closing or relaunching).
  void shutdown();

 private:
  struct Screen {
    std::string name;
    std::shared_ptr<Group> group;
    LifetimeRef lifetime;
  };
  struct Request {
    std::string name;
    Transition transition;
  };

  Screen build(const std::string& name);
  void destroy(Screen& screen);
  void finishTransition();

  Engine& engine_;
  std::map<std::string, ScreenBuilder> registry_;
  std::shared_ptr<Group> view_;
  Screen current_;
  Screen previous_;  // the screen leaving during a transition
  Screen popup_;
  bool popupClosing_ = false;
  std::deque<Request> queue_;
  unsigned long requests_ = 0;
  bool building_ = false;
  struct {
    bool active = false;
    Transition kind = Transition::None;
    double start = 0;
    double length = 0;
    double progress = 1;
  } transition_;
};

}  // namespace eng
