/*
 * Flattens what drawing depends on into a byte buffer and compares it with the buffer of the
 * previous call. changed() writes the frame-wide values first, then record() walks the tree depth
 * first, so a parent's bytes precede its children's.
 */
#include "engine/frame_changes.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/engine.h"
#include "engine/particles/emitter.h"

namespace eng {

template <class T>
void FrameChanges::put(const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  size_t at = now_.size();
  now_.resize(at + sizeof(T));
  std::memcpy(now_.data() + at, &value, sizeof(T));
}

void FrameChanges::putText(const std::string& text) {
  // The length goes first so neighbouring texts cannot run together: without it "ab" then "c"
  // would leave the same bytes as "a" then "bc".
  put(text.size());
  now_.insert(now_.end(), text.begin(), text.end());
}

void FrameChanges::record(const Node& n) {
  put(static_cast<int>(n.kind()));
  put(n.visible);
  // An object that is not drawn adds only that fact, whatever else it holds.
  if (!n.visible || n.alpha <= 0) return;
  put(n.alpha);
  put(n.x);
  put(n.y);
  put(n.anchor);
  put(n.pivot);
  put(n.xScale);
  put(n.yScale);
  put(n.rotation);
  switch (n.kind()) {
    case Node::Kind::Group: {
      const auto& g = static_cast<const Group&>(n);
      put(g.clipOrigin.has_value());
      if (g.clipOrigin) {
        put(*g.clipOrigin);
        put(g.clipSize);
      }
      // The count marks where this group ends, so moving an object from a group up to its parent
      // changes the record.
      put(g.children().size());
      for (const auto& child : g.children()) record(*child);
      break;
    }
    case Node::Kind::Image: {
      const auto& img = static_cast<const Image&>(n);
      putText(img.file);
      put(img.width);
      put(img.height);
      break;
    }
    case Node::Kind::Rect: {
      const auto& r = static_cast<const Rect&>(n);
      put(r.width);
      put(r.height);
      put(r.fill);
      break;
    }
    case Node::Kind::Text: {
      const auto& t = static_cast<const Text&>(n);
      putText(t.text());
      putText(t.font().face);
      put(t.font().size);
      put(t.color);
      put(t.wrapWidth());
      put(t.centredLines);
      break;
    }
    case Node::Kind::Emitter: {
      const auto& e = static_cast<const Emitter&>(n);
      put(e.drawn);
      // Particle positions are not written, so the bytes alone could match; the flag forces a
      // redraw. Hidden emitters return earlier and never set it.
      if (e.liveCount() > 0) moving_ = true;
      break;
    }
  }
}

bool FrameChanges::changed(Engine& engine, int pixelWidth, int pixelHeight) {
  now_.clear();
  moving_ = false;
  put(pixelWidth);
  put(pixelHeight);
  put(engine.contentScale());
  // Which of the view's screens a transition composes, and how far it is.
  TransitionView t = engine.scenes().transitionView();
  put(t.kind);
  put(t.progress);
  put(t.from != nullptr);
  for (const auto& child : engine.scenes().view()->children()) {
    put(child.get() == t.from);
    put(child.get() == t.to);
  }
  record(engine.root());
  bool differs = !known_ || moving_ || now_ != last_;
  // Must follow the comparison. The old buffer becomes the next scratch space, which keeps its
  // storage in use.
  std::swap(last_, now_);
  known_ = true;
  return differs;
}

}  // namespace eng
