#pragma once

// The display list: groups, pictures, filled rectangles and texts.
//
// Every object occupies the rectangle [0,w) x [0,h) of its own frame. Its
// `anchor` (a fraction of its size) is the point that lands on (x, y); its
// `pivot` (also a fraction of its size) is the point that rotation and scale
// turn about. Groups have no size, so both points are their origin.
//
// Objects are owned by their parent group. Game code keeps plain pointers to
// the objects of its own screen: the screen's callbacks are dropped together
// with the screen, so such a pointer never outlives what it points to.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/lifetime.h"

namespace eng {

class Group;

struct Touch {
  enum class Phase { Began, Moved, Ended, Cancelled };
  Phase phase = Phase::Ended;
  Vec2 point;  // canvas coordinates, now
  Vec2 start;  // canvas coordinates, where the touch began
  int id = 0;
};

// A touch handler returns true to claim the touch: no object below it gets
// that phase. To receive the rest of a touch wherever it goes, a handler
// captures it (Engine::captureTouch).
using TouchHandler = std::function<bool(const Touch&)>;

class Node : public std::enable_shared_from_this<Node> {
 public:
  enum class Kind { Group, Image, Rect, Text, Emitter };

  explicit Node(Kind kind) : kind_(kind) {}
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  double x = 0, y = 0;
  Vec2 anchor{0, 0};
  Vec2 pivot{0.5, 0.5};
  double xScale = 1, yScale = 1;
  double rotation = 0;  // degrees clockwise, kept exactly as set
  double alpha = 1;
  bool visible = true;
  bool touchable = true;            // false: takes no touch at all
  bool hitWhenTransparent = false;  // a hotspot: takes touches at alpha 0
  std::string name;                 // for diagnosis and listings only

  Kind kind() const { return kind_; }
  virtual Vec2 size() const { return {}; }

  Group* parent() const { return parent_; }
  // Removes this object (and everything under it) from its parent; it is freed
  // at once, so the caller must not use the pointer afterwards.
  void removeSelf();
  void toFront();
  void placeAt(double px, double py) {
    x = px;
    y = py;
  }

  Affine localTransform() const;
  Affine worldTransform() const;

  // Shown: visible itself and along every ancestor.
  bool shown() const;
  // Own alpha times every ancestor's alpha.
  double effectiveAlpha() const;
  // The screen or stage layer this object belongs to.
  LifetimeRef owner() const;
  // Whether the object is still attached below the stage root.
  bool attached() const;

  // Whether a canvas point falls inside the object's own rectangle.
  bool contains(Vec2 canvasPoint) const;
  // Whether the object may take a touch now (shown, touchable, alpha rule).
  bool acceptsTouches() const;

  void onTouch(TouchHandler handler) { handler_ = std::move(handler); }
  // Runs `action` when a touch ends on the object; claims nothing.
  void onTap(std::function<void()> action);
  // Runs `action` when a touch ends on the object and claims it.
  void onTapClaim(std::function<void()> action);
  const TouchHandler& handler() const { return handler_; }
  bool hasHandler() const { return static_cast<bool>(handler_); }

 protected:
  friend class Group;
  Group* parent_ = nullptr;
  LifetimeRef lifetime_;  // set on screen roots and stage layers
  bool stageRoot_ = false;

 private:
  Kind kind_;
  TouchHandler handler_;
};

using NodePtr = std::shared_ptr<Node>;

class Image : public Node {
 public:
  Image(std::string file, double w, double h) : Node(Kind::Image), file(std::move(file)), width(w), height(h) {}
  std::string file;  // "Graficos/e00llave.png", used exactly as written
  double width, height;
  Vec2 size() const override { return {width, height}; }
};

class Rect : public Node {
 public:
  Rect(double w, double h, Color fill) : Node(Kind::Rect), width(w), height(h), fill(fill) {}
  double width, height;
  Color fill;
  Vec2 size() const override { return {width, height}; }
};

struct Font {
  std::string face;  // a name the font registry knows
  double size = 20;
  friend bool operator==(const Font&, const Font&) = default;
};

// Measures text in a font. The renderer's font registry provides the real one.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double lineWidth(const Font& font, const std::string& text) = 0;
  virtual double lineHeight(const Font& font) = 0;
};

// One line placed by its centre, or (wrapWidth > 0) a box of lines wrapped to
// that width, left-aligned (or each centred in the box, `centredLines`), whose
// size is wrapWidth by lines times line height.
class Text : public Node {
 public:
  Text(std::string text, Font font, Color color, double wrapWidth = 0);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const Font& font() const { return font_; }
  void setFont(Font font);
  Color color;
  bool centredLines = false;  // wrapped lines centred in the box rather than left-aligned
  double wrapWidth() const { return wrapWidth_; }

  Vec2 size() const override;
  // The lines as laid out (one for a single-line text).
  const std::vector<std::string>& lines() const;
  double lineHeight() const;

 private:
  void layout() const;
  std::string text_;
  Font font_;
  double wrapWidth_;
  mutable bool laidOut_ = false;
  mutable std::vector<std::string> lines_;
  mutable Vec2 size_;
  mutable double lineHeight_ = 0;
};

// The metrics every Text lays out with; null restores the built-in fixed ones.
void setTextMetrics(TextMetrics* metrics);
TextMetrics& textMetrics();

// Splits `text` into lines no wider than `width` (breaking at blanks, or inside
// a word that is wider than the whole line). Blanks are kept and measured.
std::vector<std::string> wrapText(const std::string& text, double width,
                                  const std::function<double(const std::string&)>& measure);

class Group : public Node {
 public:
  Group() : Node(Kind::Group) {}
  ~Group() override;

  static std::shared_ptr<Group> create() { return std::make_shared<Group>(); }

  // Children draw in creation order: the last added covers the others.
  template <class T, class... Args>
  T* add(Args&&... args) {
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = child.get();
    insert(std::move(child));
    return raw;
  }
  Group* addGroup() { return add<Group>(); }
  Image* addImage(std::string file, double w, double h) { return add<Image>(std::move(file), w, h); }
  Rect* addRect(double w, double h, Color fill) { return add<Rect>(w, h, fill); }
  // An invisible rectangle that takes touches: alpha 0, hit when transparent.
  Rect* addHotspot(double left, double top, double w, double h);

  void insert(NodePtr child);
  void insertAt(size_t index, NodePtr child);
  NodePtr detach(Node* child);
  const std::vector<NodePtr>& children() const { return children_; }
  size_t indexOf(const Node* child) const;
  void clear();

  // Limits drawing and touches of the children to this rectangle of the
  // group's own frame (scroll views).
  std::optional<Vec2> clipOrigin;
  Vec2 clipSize;

  // Bounds of all shown children in the group's own frame (empty: zero size).
  bool contentBounds(Vec2& min, Vec2& max) const;

  // Marks this group as the root of a screen or stage layer: everything made
  // while it is current belongs to `lifetime`.
  void setLifetime(LifetimeRef lifetime) { lifetime_ = std::move(lifetime); }
  void markStageRoot() { stageRoot_ = true; }

 private:
  friend class Node;
  std::vector<NodePtr> children_;
};

// Walks a tree, parents before children, in drawing order.
void forEachNode(const Node& root, const std::function<void(const Node&)>& visit);

// The canvas area an object's own rectangle is drawn over: the box around
// its four corners, so that a turned object counts whole.
struct Area {
  Vec2 min, max;
  // Whether the two share more than an edge.
  bool overlaps(const Area& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};
Area canvasArea(const Node& node);
// The same for the rectangle from `min` to `max` of a frame placed by `t`.
Area canvasArea(const Affine& t, Vec2 min, Vec2 max);

// Every object under `root` that is drawn after `target`, and so over it,
// in drawing order (`target`'s own children are not among them); nothing
// when `target` is not under `root`.
std::vector<const Node*> drawnAfter(const Node& root, const Node& target);

}  // namespace eng
