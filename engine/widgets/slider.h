#pragma once

// A horizontal slider with integer positions 0 to 100 (the volume controls).
//
// It is a group placed by its top-left corner: a track `width` long, a filled
// part up to the thumb and the thumb itself, whose centre sits at the
// position's fraction of the track. A transparent touch area a little wider
// than the track (the thumb overhangs both ends) takes the touches.
//
// Make one with `parent.add<Slider>(left, top, width, start, onChange)`; it
// belongs to the parent like any other object and goes with its screen.

#include <functional>
#include <optional>

#include "engine/node.h"

namespace eng {

class Slider : public Group {
 public:
  static constexpr int kMin = 0;
  static constexpr int kMax = 100;
  static constexpr double kHeight = 30;  // touch area and thumb height
  static constexpr double kThumbWidth = 16;
  static constexpr double kTrackHeight = 6;

  using ChangeHandler = std::function<void(int position)>;

  // `start` is on the 0..100 scale (a volume field times 100); it is rounded
  // to the nearest position, so 0.29 * 100 = 28.999... starts at 29.
  Slider(double left, double top, double width, double start, ChangeHandler onChange);

  // Rounds a 0..100 value to a position: nearest integer, clamped, 0 for NaN.
  static int roundPosition(double value);

  int position() const { return position_; }
  // Moves the thumb without calling the change handler.
  void setPosition(int position);
  double trackWidth() const { return width_; }

  void hide();
  void show();

 private:
  bool handleTouch(const Touch& t);
  // The position under a canvas point, given the grab offset of the drag.
  int positionAt(Vec2 canvasPoint) const;
  double thumbCentre() const;
  void layoutParts();

  double width_;
  int position_;
  ChangeHandler onChange_;
  Rect* track_ = nullptr;
  Rect* fill_ = nullptr;
  Rect* thumbEdge_ = nullptr;
  Rect* thumb_ = nullptr;
  Rect* touchArea_ = nullptr;
  std::optional<int> dragging_;  // id of the touch that moves the thumb
  double grabOffset_ = 0;        // thumb centre minus finger, along the track
};

}  // namespace eng
