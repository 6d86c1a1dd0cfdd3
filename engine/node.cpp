/*
 * Keeps the tree of drawable objects and answers where each lies on the canvas, whether it can
 * take a touch and how its text breaks into lines. Groups own their children through shared
 * pointers while children hold a plain pointer back, so the code that adds, moves or frees a child
 * updates both sides together. Position, visibility, alpha and lifetime are found by walking those
 * back pointers upwards on each call, with nothing cached. Text is the exception: it lays itself
 * out on first request and keeps the result until its text or font changes.
 */
#include "engine/node.h"

#include <algorithm>

namespace eng {

namespace {

// Used until a renderer registers real font metrics (and in pure unit tests):
// a fixed advance per character keeps layouts predictable.
class FixedMetrics final : public TextMetrics {
 public:
  double lineWidth(const Font& font, const std::string& text) override {
    size_t glyphs = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so "año" is four bytes but three glyphs, 30
    // wide at size 20.
    for (unsigned char c : text)
      if ((c & 0xC0) != 0x80) ++glyphs;
    return glyphs * font.size * 0.5;
  }
  double lineHeight(const Font& font) override { return font.size * 1.2; }
};

FixedMetrics gFixedMetrics;
TextMetrics* gMetrics = &gFixedMetrics;

}  // namespace

// The pointer is kept, not owned: the metrics must outlive their use here or be replaced first.
void setTextMetrics(TextMetrics* metrics) { gMetrics = metrics ? metrics : &gFixedMetrics; }
TextMetrics& textMetrics() { return *gMetrics; }

// ---- Node ----

void Node::removeSelf() {
  if (parent_) parent_->detach(this);
}

void Node::toFront() {
  if (!parent_) return;
  Group* p = parent_;
  // `self` keeps the object alive while no group owns it, and detach() clears parent_, which is
  // why the group was saved in `p`.
  NodePtr self = p->detach(this);
  p->insert(std::move(self));
}

// Factors apply right to left: pivot to origin, scale, rotate, then place. A 100x40 object at
// (200, 100) with anchor (0, 0) and a centred pivot is moved to (250, 120) last, so unscaled and
// unturned its top left corner lands on (200, 100).
Affine Node::localTransform() const {
  Vec2 s = size();
  double px = pivot.x * s.x, py = pivot.y * s.y;
  double ax = anchor.x * s.x, ay = anchor.y * s.y;
  // Put the anchor at (x, y), then turn and scale about the pivot.
  return Affine::translate(x - ax + px, y - ay + py) * Affine::rotate(rotation) * Affine::scale(xScale, yScale) *
         Affine::translate(-px, -py);
}

Affine Node::worldTransform() const {
  Affine t = localTransform();
  for (const Group* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
  return t;
}

bool Node::shown() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible) return false;
  return true;
}

double Node::effectiveAlpha() const {
  double a = 1;
  for (const Node* n = this; n; n = n->parent_) a *= n->alpha;
  return a;
}

LifetimeRef Node::owner() const {
  // The nearest lifetime wins, starting with the object's own, so a screen nested in a layer
  // answers with the screen's.
  for (const Node* n = this; n; n = n->parent_)
    if (n->lifetime_) return n->lifetime_;
  return nullptr;
}

bool Node::attached() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // Only the topmost ancestor's mark counts; a detached subtree ends at an unmarked node and gives
  // false.
  return n->stageRoot_;
}

bool Node::contains(Vec2 canvasPoint) const {
  Affine inv;
  if (!worldTransform().invert(inv)) return false;  // scaled to 0: no area
  Vec2 p = inv.apply(canvasPoint);
  Vec2 s = size();
  // Half-open, so objects that touch edge to edge never both claim the shared line.
  if (!(p.x >= 0 && p.x < s.x && p.y >= 0 && p.y < s.y)) return false;
  // Clipping groups hide (and so shield) whatever lies outside their window.
  for (const Group* g = parent_; g; g = g->parent_) {
    if (!g->clipOrigin) continue;
    Affine ginv;
    if (!g->worldTransform().invert(ginv)) return false;
    Vec2 q = ginv.apply(canvasPoint);
    if (q.x < g->clipOrigin->x || q.x >= g->clipOrigin->x + g->clipSize.x || q.y < g->clipOrigin->y ||
        q.y >= g->clipOrigin->y + g->clipSize.y)
      return false;
  }
  return true;
}

bool Node::acceptsTouches() const {
  if (!touchable || !shown()) return false;
  // Looks at the object's own alpha only; ancestors matter here just through shown().
  if (alpha <= 0 && !hitWhenTransparent) return false;
  return true;
}

void Node::onTap(std::function<void()> action) {
  // There is one handler slot: this replaces whatever onTouch() or onTapClaim() set before.
  handler_ = [action = std::move(action)](const Touch& t) {
    if (t.phase == Touch::Phase::Ended) action();
    return false;
  };
}

void Node::onTapClaim(std::function<void()> action) {
  handler_ = [action = std::move(action)](const Touch& t) {
    if (t.phase == Touch::Phase::Ended) action();
    // Claims every phase, not just the end, so objects below see none of the touch.
    return true;
  };
}

// ---- Text ----

Text::Text(std::string text, Font font, Color color, double wrapWidth)
    : Node(Kind::Text), color(color), text_(std::move(text)), font_(std::move(font)), wrapWidth_(wrapWidth) {
  anchor = {0.5, 0.5};
}

void Text::setText(std::string text) {
  text_ = std::move(text);
  laidOut_ = false;
}

void Text::setFont(Font font) {
  font_ = std::move(font);
  laidOut_ = false;
}

// Fills the mutable cache behind size(), lines() and lineHeight(). Wrapped text is always
// wrapWidth_ wide, however short its lines, and empty wrapped text has no lines and no height.
// Empty unwrapped text still has one (empty) line, but its size is zero.
void Text::layout() const {
  if (laidOut_) return;
  TextMetrics& m = textMetrics();
  lineHeight_ = m.lineHeight(font_);
  if (wrapWidth_ > 0) {
    lines_ = wrapText(text_, wrapWidth_, [&](const std::string& s) { return m.lineWidth(font_, s); });
    size_ = {wrapWidth_, lines_.size() * lineHeight_};
  } else {
    lines_ = {text_};
    size_ = {text_.empty() ? 0.0 : m.lineWidth(font_, text_), text_.empty() ? 0.0 : lineHeight_};
  }
  laidOut_ = true;
}

Vec2 Text::size() const {
  layout();
  return size_;
}

const std::vector<std::string>& Text::lines() const {
  layout();
  return lines_;
}

double Text::lineHeight() const {
  layout();
  return lineHeight_;
}

namespace {

size_t utf8Next(const std::string& s, size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

}  // namespace

// With a width of 70 and 10 per character, "one two three" takes "one" and " two" (exactly 70),
// finds " three" too wide, and gives "one two" and "three".
std::vector<std::string> wrapText(const std::string& text, double width,
                                  const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t paraStart = 0;
  while (true) {
    size_t nl = text.find('\n', paraStart);
    std::string para = text.substr(paraStart, nl == std::string::npos ? std::string::npos : nl - paraStart);
    // Greedy fill: take whole words (with the blanks before them) while they fit.
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
      // The next piece: the blanks that follow, then a word.
      size_t j = i;
      while (j < para.size() && para[j] == ' ') ++j;
      while (j < para.size() && para[j] != ' ') ++j;
      std::string piece = para.substr(i, j - i);
      // An empty line goes in even when the piece is too wide, so that the piece is cut below
      // instead of pushing empty lines for ever.
      if (measure(line + piece) <= width || line.empty()) {
        if (!line.empty() || measure(piece) <= width) {
          line += piece;
          i = j;
          continue;
        }
        // A word wider than a whole line: cut it between characters.
        size_t k = i;
        std::string part;
        while (k < j) {
          size_t next = utf8Next(para, k);
          std::string candidate = part + para.substr(k, next - k);
          // The first character is taken even if it alone is too wide; each pass must advance `i`.
          if (!part.empty() && measure(candidate) > width) break;
          part = candidate;
          k = next;
        }
        lines.push_back(part);
        // The rest of the word becomes the next piece, so following words can share its last line.
        i = k;
        continue;
      }
      lines.push_back(line);
      line.clear();
      // The blank where the line broke is used up by the break.
      if (i < para.size() && para[i] == ' ') ++i;
    }
    // An empty paragraph keeps its line: "a\n\nb" gives three. A line left empty by a break at the
    // very end adds none.
    if (!line.empty() || para.empty()) lines.push_back(line);
    if (nl == std::string::npos) break;
    paraStart = nl + 1;
  }
  return lines;
}

// ---- Group ----

Group::~Group() {
  // A child may outlive the group through another shared pointer, and must not be left pointing at
  // it.
  for (auto& c : children_) c->parent_ = nullptr;
}

Rect* Group::addHotspot(double left, double top, double w, double h) {
  Rect* r = addRect(w, h, Color{1, 1, 1, 1});
  r->x = left;
  r->y = top;
  r->alpha = 0;
  r->hitWhenTransparent = true;
  return r;
}

void Group::insert(NodePtr child) { insertAt(children_.size(), std::move(child)); }

void Group::insertAt(size_t index, NodePtr child) {
  if (!child) return;
  if (child->parent_) child->parent_->detach(child.get());
  child->parent_ = this;
  // Clamped after the detach, since moving a child within this group shortens the list: the first
  // of three moved to index 3 lands at 2.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

NodePtr Group::detach(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  NodePtr out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

size_t Group::indexOf(const Node* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return i;
  return children_.size();
}

void Group::clear() {
  // The list is emptied before any child is freed, so a destructor that looks at this group finds
  // no half-cleared children.
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) c->parent_ = nullptr;
}

bool Group::contentBounds(Vec2& min, Vec2& max) const {
  bool any = false;
  for (const auto& c : children_) {
    if (!c->visible) continue;
    Vec2 cmin, cmax;
    if (c->kind() == Kind::Group) {
      // A group without visible content is skipped; its origin alone would otherwise stretch the
      // box.
      if (!static_cast<const Group&>(*c).contentBounds(cmin, cmax)) continue;
    } else {
      cmin = {0, 0};
      cmax = c->size();
    }
    Affine t = c->localTransform();
    Vec2 corners[4] = {t.apply(cmin), t.apply({cmax.x, cmin.y}), t.apply({cmin.x, cmax.y}), t.apply(cmax)};
    for (Vec2 p : corners) {
      if (!any) {
        min = max = p;
        any = true;
      } else {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
      }
    }
  }
  if (!any) min = max = {0, 0};
  return any;
}

void forEachNode(const Node& root, const std::function<void(const Node&)>& visit) {
  visit(root);
  if (root.kind() != Node::Kind::Group) return;
  // Copy: a visitor may not change the tree, but be safe against it anyway.
  auto kids = static_cast<const Group&>(root).children();
  for (const auto& c : kids) forEachNode(*c, visit);
}

Area canvasArea(const Node& node) { return canvasArea(node.worldTransform(), {0, 0}, node.size()); }

Area canvasArea(const Affine& t, Vec2 min, Vec2 max) {
  Vec2 corners[4] = {t.apply(min), t.apply({max.x, min.y}), t.apply({min.x, max.y}), t.apply(max)};
  // Starts from a real corner, as a zero box would pull the canvas origin into the area.
  Area a{corners[0], corners[0]};
  for (Vec2 p : corners) {
    a.min = {std::min(a.min.x, p.x), std::min(a.min.y, p.y)};
    a.max = {std::max(a.max.x, p.x), std::max(a.max.y, p.y)};
  }
  return a;
}

std::vector<const Node*> drawnAfter(const Node& root, const Node& target) {
  std::vector<const Node*> after;
  bool passed = false;
  forEachNode(root, [&](const Node& n) {
    if (&n == &target) {
      passed = true;
      return;
    }
    if (!passed) return;
    // Children of `target` are visited after it too, so each later node's ancestors are checked to
    // leave them out.
    for (const Node* p = &n; p; p = p->parent())
      if (p == &target) return;
    after.push_back(&n);
  });
  return after;
}

}  // namespace eng
