#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/engine.h"

namespace eng {

ScrollView::ScrollView(ScrollViewOptions o)
    : width_(std::max(0.0, o.width)),
      height_(std::max(0.0, o.height)),
      contentWidth_(o.contentWidth),
      contentHeight_(o.contentHeight),
      allowX_(o.horizontal),
      allowY_(o.vertical),
      scrollX_(o.horizontal && o.contentWidth > 0),
      scrollY_(o.vertical && o.contentHeight > 0),
      friction_(std::clamp(o.friction, 0.0, 1.0)) {
  name = "scroll-view";
  x = o.left;
  y = o.top;
  clipOrigin = Vec2{0, 0};
  clipSize = {width_, height_};
  background_ = addHotspot(0, 0, width_, height_);
  background_->name = "scroll-background";
  background_->onTouch([this](const Touch& t) { return handleTouch(t); });
  content_ = addGroup();
  content_->name = "scroll-content";
}

Vec2 ScrollView::minOffset() const {
  return {scrollX_ ? std::min(0.0, width_ - contentWidth_) : 0.0,
          scrollY_ ? std::min(0.0, height_ - contentHeight_) : 0.0};
}

Vec2 ScrollView::clamped(Vec2 o) const {
  Vec2 lo = minOffset();
  return {std::clamp(o.x, lo.x, 0.0), std::clamp(o.y, lo.y, 0.0)};
}

void ScrollView::scrollTo(double ox, double oy) {
  stopFling();
  Vec2 c = clamped({ox, oy});
  content_->x = c.x;
  content_->y = c.y;
}

void ScrollView::setContentSize(double w, double h) {
  contentWidth_ = w;
  contentHeight_ = h;
  scrollX_ = allowX_ && w > 0;
  scrollY_ = allowY_ && h > 0;
  Vec2 c = clamped(offset());
  content_->x = c.x;
  content_->y = c.y;
}

void ScrollView::stopFling() {
  flinging_ = false;
  velocity_ = {};
}

void ScrollView::takeOver(const Touch& t) {
  if (t.phase != Touch::Phase::Began && t.phase != Touch::Phase::Moved) return;
  if (!shown()) return;
  pending_.reset();
  stopFling();
  beginDrag(t.id, t.start, t.point);
}

bool ScrollView::handleTouch(const Touch& t) {
  // Keep the view alive while it handles the touch, whatever the game does.
  auto self = weak_from_this().lock();
  if (!shown()) {
    if (dragging_ == t.id) {
      if (hasEngine()) engine().releaseTouch(t.id);
      dragging_.reset();
    }
    pending_.reset();
    return false;
  }
  switch (t.phase) {
    case Touch::Phase::Began:
      // A touch on a moving list catches it.
      stopFling();
      pending_ = Pending{t.id, t.point};
      return true;
    case Touch::Phase::Moved:
      if (dragging_ == t.id) {
        dragTo(t.point);
        return true;
      }
      if (pending_ && pending_->id == t.id && pending_->start == t.start) {
        if (std::abs(t.point.x - t.start.x) > kDragSlop || std::abs(t.point.y - t.start.y) > kDragSlop) {
          pending_.reset();
          beginDrag(t.id, t.start, t.point);
        }
        return true;
      }
      return false;
    case Touch::Phase::Ended:
      if (dragging_ == t.id) {
        release(t.point);
        return true;
      }
      // A touch that never moved far is a tap: it is the content's.
      if (pending_ && pending_->id == t.id) pending_.reset();
      return false;
    case Touch::Phase::Cancelled:
      if (pending_ && pending_->id == t.id) pending_.reset();
      if (dragging_ == t.id) {
        dragging_.reset();
        samples_.clear();
        return true;
      }
      return false;
  }
  return false;
}

void ScrollView::beginDrag(int id, Vec2 start, Vec2 point) {
  dragging_ = id;
  dragStart_ = start;
  dragOffset_ = offset();
  samples_.clear();
  engine().captureTouch(background_, id);
  // Catch up with the finger: the content point under the touch's start
  // stays under the finger.
  dragTo(point);
}

void ScrollView::dragTo(Vec2 point) {
  Vec2 target = dragOffset_;
  if (scrollX_) target.x += point.x - dragStart_.x;
  if (scrollY_) target.y += point.y - dragStart_.y;
  Vec2 c = clamped(target);
  content_->x = c.x;
  content_->y = c.y;
  addSample(point);
}

void ScrollView::addSample(Vec2 point) {
  double now = engine().now();
  samples_.push_back({now, point});
  while (samples_.size() > 1 && samples_.front().at < now - kVelocityWindowMs) samples_.pop_front();
}

void ScrollView::release(Vec2 point) {
  dragTo(point);
  dragging_.reset();
  // The finger's speed over the last moments; a finger that rested before
  // lifting leaves no speed.
  const Sample& from = samples_.front();
  const Sample& to = samples_.back();
  double dt = to.at - from.at;
  Vec2 v;
  if (dt > 0) v = {(to.point.x - from.point.x) / dt, (to.point.y - from.point.y) / dt};
  samples_.clear();
  if (!scrollX_) v.x = 0;
  if (!scrollY_) v.y = 0;
  // No push against an end the content already rests at.
  Vec2 lo = minOffset();
  if ((v.x > 0 && offset().x >= 0) || (v.x < 0 && offset().x <= lo.x)) v.x = 0;
  if ((v.y > 0 && offset().y >= 0) || (v.y < 0 && offset().y <= lo.y)) v.y = 0;
  double speed = std::hypot(v.x, v.y);
  if (speed > kMaxSpeed) v = {v.x * kMaxSpeed / speed, v.y * kMaxSpeed / speed};
  velocity_ = v;
  if (speed >= kStopSpeed) startFling();
  else stopFling();
}

void ScrollView::startFling() {
  flinging_ = true;
  lastFrame_ = engine().now();
  if (frameActive_) return;
  frameActive_ = true;
  // The callback holds the view weakly: a view removed before its screen
  // ends its fling without touching freed memory.
  auto id = std::make_shared<Timers::Id>(0);
  std::weak_ptr<Node> weak = weak_from_this();
  *id = engine().everyFrame([weak, id](double now) {
    auto node = weak.lock();
    if (!node || !static_cast<ScrollView&>(*node).stepFling(now)) engine().cancelTimer(*id);
  });
}

bool ScrollView::stepFling(double now) {
  if (!flinging_ || !attached()) {
    flinging_ = false;
    frameActive_ = false;
    return false;
  }
  double dt = now - lastFrame_;
  lastFrame_ = now;
  if (dt <= 0) return true;
  // The speed decays continuously by `friction` per 1/60 s; moving by its
  // integral over the elapsed time keeps the path the same at any frame rate.
  double keep = std::pow(friction_, dt / kFrameMs);
  double travel = friction_ < 1 && friction_ > 0 ? kFrameMs * (keep - 1) / std::log(friction_)
                                                 : (friction_ > 0 ? dt : 0);
  Vec2 target{content_->x + velocity_.x * travel, content_->y + velocity_.y * travel};
  Vec2 c = clamped(target);
  // Reaching an end stops that direction at once: no bounce.
  if (c.x != target.x) velocity_.x = 0;
  if (c.y != target.y) velocity_.y = 0;
  content_->x = c.x;
  content_->y = c.y;
  velocity_ = {velocity_.x * keep, velocity_.y * keep};
  if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) {
    stopFling();
    frameActive_ = false;
    return false;
  }
  return true;
}

}  // namespace eng
