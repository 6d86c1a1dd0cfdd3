#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/engine.h"

namespace eng {

namespace {

const Color kTrackColor = Color::rgb255(70, 62, 52);
const Color kFillColor = Color::rgb255(214, 176, 96);
const Color kThumbEdgeColor = Color::rgb255(48, 40, 32);
const Color kThumbColor = Color::rgb255(240, 232, 214);
constexpr double kThumbBorder = 2;

}  // namespace

Slider::Slider(double left, double top, double width, double start, ChangeHandler onChange)
    : width_(std::max(1.0, width)), position_(roundPosition(start)), onChange_(std::move(onChange)) {
  name = "slider";
  x = left;
  y = top;
  track_ = addRect(width_, kTrackHeight, kTrackColor);
  track_->y = (kHeight - kTrackHeight) / 2;
  track_->touchable = false;
  fill_ = addRect(0, kTrackHeight, kFillColor);
  fill_->y = track_->y;
  fill_->touchable = false;
  thumbEdge_ = addRect(kThumbWidth, kHeight, kThumbEdgeColor);
  thumbEdge_->touchable = false;
  thumb_ = addRect(kThumbWidth - 2 * kThumbBorder, kHeight - 2 * kThumbBorder, kThumbColor);
  thumb_->y = kThumbBorder;
  thumb_->touchable = false;
  // The thumb overhangs the track by half its width at either end; the touch
  // area covers it there too.
  touchArea_ = addHotspot(-kThumbWidth / 2, 0, width_ + kThumbWidth, kHeight);
  touchArea_->name = "slider-touch";
  touchArea_->onTouch([this](const Touch& t) { return handleTouch(t); });
  layoutParts();
}

int Slider::roundPosition(double value) {
  if (std::isnan(value)) return kMin;
  // Clamp first: lround of a huge value is undefined.
  value = std::clamp(value, static_cast<double>(kMin), static_cast<double>(kMax));
  return static_cast<int>(std::lround(value));
}

void Slider::setPosition(int position) {
  position_ = std::clamp(position, kMin, kMax);
  layoutParts();
}

void Slider::hide() {
  visible = false;
  // A hidden slider lets go of a drag under way.
  if (dragging_ && hasEngine()) engine().releaseTouch(*dragging_);
  dragging_.reset();
}

void Slider::show() { visible = true; }

double Slider::thumbCentre() const { return width_ * position_ / kMax; }

void Slider::layoutParts() {
  double c = thumbCentre();
  fill_->width = c;
  thumbEdge_->x = c - kThumbWidth / 2;
  thumb_->x = thumbEdge_->x + kThumbBorder;
}

int Slider::positionAt(Vec2 canvasPoint) const {
  Affine inv;
  if (!worldTransform().invert(inv)) return position_;
  double along = inv.apply(canvasPoint).x + grabOffset_;
  return roundPosition(along / width_ * kMax);
}

bool Slider::handleTouch(const Touch& t) {
  // The change handler may remove the slider; keep it alive to the end.
  auto self = weak_from_this().lock();
  if (!shown()) {
    if (dragging_ && *dragging_ == t.id && hasEngine()) engine().releaseTouch(t.id);
    dragging_.reset();
    return true;
  }
  int before = position_;
  switch (t.phase) {
    case Touch::Phase::Began: {
      dragging_ = t.id;
      engine().captureTouch(touchArea_, t.id);
      // Grabbing the thumb keeps it where it is under the finger; a touch on
      // the bare track brings the thumb to the finger.
      Affine inv;
      grabOffset_ = 0;
      if (worldTransform().invert(inv)) {
        double along = inv.apply(t.point).x;
        double offset = thumbCentre() - along;
        if (std::abs(offset) <= kThumbWidth / 2) grabOffset_ = offset;
      }
      position_ = positionAt(t.point);
      break;
    }
    case Touch::Phase::Moved:
      if (dragging_ != t.id) return true;
      position_ = positionAt(t.point);
      break;
    case Touch::Phase::Ended:
      if (dragging_ != t.id) return true;
      position_ = positionAt(t.point);
      dragging_.reset();
      break;
    case Touch::Phase::Cancelled:
      if (dragging_ == t.id) dragging_.reset();
      return true;
  }
  if (position_ != before) {
    layoutParts();
    if (onChange_) onChange_(position_);
  }
  return true;
}

}  // namespace eng
