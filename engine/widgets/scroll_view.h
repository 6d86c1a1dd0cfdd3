#pragma once

// A scroll view: a clipped window onto content larger than it (the maps, the
// hint lists).
//
// The view is a group placed by its top-left corner. Inside it, bottom to top:
// a transparent background across the whole window that takes drags, and the
// content group, which the game fills at content coordinates and which the
// view moves by its offset. The offset is the content group's position: 0 at
// the content's top-left corner, down to (window - content) at the far ends.
// It is clamped there, with no bounce.
//
// A drag that begins on the background (or on content that lets the touch
// through) scrolls once it has moved more than `kDragSlop` points; until then
// it is a tap for the content under it. On release the content keeps moving
// at the finger's speed and slows by `friction` per 1/60 s.
//
// Content that claims its touches (a hint cover) hands a touch under way to
// the view with `takeOver`; from then on the view scrolls with that touch and
// the object receives none of it.
//
// Make one with `parent.add<ScrollView>(options)`; it belongs to the parent
// like any other object, and its fling runs as a frame callback of the screen
// that was current when the fling began, so it goes with the screen.

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/geometry.h"
#include "engine/node.h"

namespace eng {

struct ScrollViewOptions {
  double left = 0, top = 0;
  double width = kCanvasWidth, height = kCanvasHeight;
  double contentWidth = 0;   // 0: as wide as the window, no horizontal scrolling
  double contentHeight = 0;  // 0: as high as the window, no vertical scrolling
  bool horizontal = true;    // scrolling across allowed
  bool vertical = true;      // scrolling down allowed
  double friction = 0.972;   // share of the fling speed kept per 1/60 s
};

class ScrollView : public Group {
 public:
  static constexpr double kDragSlop = 5;            // points before a touch drags
  static constexpr double kStopSpeed = 0.01;        // points per ms: a fling ends below it
  static constexpr double kMaxSpeed = 8;            // points per ms: fastest fling
  static constexpr double kVelocityWindowMs = 100;  // the release speed is measured over it
  static constexpr double kFrameMs = 1000.0 / 60;   // the period the friction is given for

  explicit ScrollView(ScrollViewOptions options);

  // Where the game puts what scrolls, at content coordinates.
  Group& content() { return *content_; }
  // The transparent background that takes drags.
  Rect& background() { return *background_; }

  Vec2 offset() const { return {content_->x, content_->y}; }
  // The far ends of the offset (each 0 or negative).
  Vec2 minOffset() const;
  // Moves the content at once to `offset` (clamped); stops a fling.
  void scrollTo(double x, double y);
  void setContentSize(double width, double height);
  bool scrollsHorizontally() const { return scrollX_; }
  bool scrollsVertically() const { return scrollY_; }

  // Takes over a touch that began on content (and claimed by it): the view
  // scrolls as if the drag had begun on it at `touch.start`, and the touch's
  // later phases come to the view alone.
  void takeOver(const Touch& touch);

  bool dragging() const { return dragging_.has_value(); }
  bool flinging() const { return flinging_; }
  Vec2 velocity() const { return velocity_; }  // points per ms
  void stopFling();

 private:
  struct Sample {
    double at;
    Vec2 point;
  };
  struct Pending {
    int id;
    Vec2 start;
  };

  bool handleTouch(const Touch& t);
  void beginDrag(int id, Vec2 start, Vec2 point);
  void dragTo(Vec2 point);
  void release(Vec2 point);
  void startFling();
  // One frame of a fling; false once it has stopped.
  bool stepFling(double now);
  Vec2 clamped(Vec2 offset) const;
  void addSample(Vec2 point);

  double width_, height_;
  double contentWidth_, contentHeight_;
  bool allowX_, allowY_;    // the axes the game asked for
  bool scrollX_, scrollY_;  // ... that also have content to scroll
  double friction_;
  Rect* background_ = nullptr;
  Group* content_ = nullptr;

  std::optional<Pending> pending_;  // a touch on the view, not yet a drag
  std::optional<int> dragging_;     // id of the touch that drags the content
  Vec2 dragStart_;                  // where that touch began
  Vec2 dragOffset_;                 // the offset when it began
  std::deque<Sample> samples_;      // recent finger points, for the release speed

  bool flinging_ = false;
  bool frameActive_ = false;  // a frame callback is registered
  Vec2 velocity_;
  double lastFrame_ = 0;
};

}  // namespace eng
