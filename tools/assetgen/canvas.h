#pragma once

// A small vector painter for the generated pictures: a float RGBA canvas,
// paths of straight and curved segments, solid and gradient paints, an
// anti-aliased scanline fill with the non-zero rule, strokes, blur and
// layers. Drawing code works in logical points; the painter's scale makes
// the same drawing at 1x and at 2x.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

struct Col {
  float r = 0, g = 0, b = 0, a = 1;
  Col() = default;
  Col(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  // "#rrggbb" or "#rrggbbaa"; black for anything else.
  static Col hex(const std::string& text);
  Col withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Mixes toward `o` by t (0: this, 1: o).
  Col mix(const Col& o, float t) const;
  Col lighter(float t) const { return mix(Col(1, 1, 1, a), t); }
  Col darker(float t) const { return mix(Col(0, 0, 0, a), t); }
};

struct Pt {
  double x = 0, y = 0;
};

// Premultiplied RGBA pixels.
class Canvas {
 public:
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  float* px(int x, int y) { return &data_[(static_cast<size_t>(y) * w_ + x) * 4]; }
  const float* px(int x, int y) const { return &data_[(static_cast<size_t>(y) * w_ + x) * 4]; }
  void clear(Col c);
  // Blends one pixel with a straight-alpha colour scaled by `cover`.
  void blend(int x, int y, Col c, float cover, bool additive = false);
  // Draws `src` (same size) over this one.
  void composite(const Canvas& src, float opacity = 1, int dx = 0, int dy = 0, bool additive = false);
  // Gaussian-like blur (three box passes); radius in pixels.
  void blur(double radius);
  // Multiplies every pixel's alpha (and colour) by `f`.
  void fade(float f);
  // Replaces colours by `c`, keeping the alpha (a silhouette for shadows).
  void tint(Col c);
  std::vector<float>& data() { return data_; }
  const std::vector<float>& data() const { return data_; }

 private:
  int w_, h_;
  std::vector<float> data_;
};

struct Affine2 {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Pt apply(Pt p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 inverse() const;
};

struct Contour {
  std::vector<Pt> pts;
  bool closed = false;
};

// Contours of points; curves are flattened as they are added.
class Path {
 public:
  Path& moveTo(double x, double y);
  Path& lineTo(double x, double y);
  Path& quadTo(double cx, double cy, double x, double y);
  Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  // An arc of the ellipse centred on (cx, cy), angles in degrees clockwise from +x.
  Path& arcTo(double cx, double cy, double rx, double ry, double fromDeg, double toDeg);
  Path& close();

  Path& rect(double x, double y, double w, double h);
  Path& roundRect(double x, double y, double w, double h, double r);
  Path& ellipse(double cx, double cy, double rx, double ry);
  Path& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
  Path& polygon(const std::vector<Pt>& pts);
  // A regular star or polygon: `points` tips between radii r1 and r2.
  Path& star(double cx, double cy, double r1, double r2, int points, double rotDeg = -90);
  Path& append(const Path& other);
  // The same path moved by a transform.
  Path transformed(const Affine2& t) const;

  const std::vector<Contour>& contours() const { return contours_; }
  bool empty() const { return contours_.empty(); }
  // Bounds of every point.
  void bounds(double& x0, double& y0, double& x1, double& y1) const;

 private:
  std::vector<Contour> contours_;
  bool open_ = false;
};

struct Stop {
  float at;
  Col col;
};

// Where a paint takes its colour: solid, linear or radial, with an optional
// per-pixel texture that darkens or lightens (value in -1..1 times `grain`).
struct Paint {
  enum class Type { Solid, Linear, Radial } type = Type::Solid;
  Col col;
  Pt p0, p1;  // linear: from p0 to p1; radial: centre p0, p1.x radius x, p1.y radius y
  std::vector<Stop> stops;
  float grain = 0;
  std::function<float(double, double)> texture;  // logical coordinates

  Paint() = default;
  Paint(Col c) : col(c) {}  // NOLINT: a colour is a paint
  static Paint linear(Pt a, Pt b, std::vector<Stop> stops);
  static Paint linear(Pt a, Pt b, Col c0, Col c1) { return linear(a, b, {{0, c0}, {1, c1}}); }
  static Paint radial(Pt c, double rx, double ry, std::vector<Stop> stops);
  Paint& withGrain(float amount, std::function<float(double, double)> tex);
  Col at(double x, double y) const;
};

enum class Cap { Butt, Round, Square };

// Draws into a canvas through a transform from logical points to pixels.
class Painter {
 public:
  Painter(Canvas& canvas, double scale);
  Canvas& canvas() { return *canvas_; }
  double scale() const { return scale_; }

  void save();
  void restore();
  void translate(double x, double y);
  void rotate(double degrees, double cx = 0, double cy = 0);
  void scaleBy(double sx, double sy, double cx = 0, double cy = 0);
  const Affine2& transform() const { return t_; }

  void fill(const Path& path, const Paint& paint, float opacity = 1, bool additive = false);
  void stroke(const Path& path, double width, const Paint& paint, float opacity = 1, Cap cap = Cap::Round,
              bool closedJoins = true);
  // The outline of a stroke as a fillable path (logical points).
  static Path strokePath(const Path& path, double width, Cap cap);

  // A soft shadow of a path: filled, blurred, offset.
  void shadow(const Path& path, Col col, double blurPts, double dx, double dy);
  // Draws `draw` into a layer of this canvas's size, then hands the layer to
  // `finish` (blur it, tint it...) and composites it.
  void layer(const std::function<void(Painter&)>& draw, const std::function<void(Canvas&)>& finish = {},
             float opacity = 1, bool additive = false);

 private:
  Canvas* canvas_;
  double scale_;
  Affine2 t_;
  std::vector<Affine2> stack_;
};

// Fills pixels covered by `contours` (pixel coordinates) with a callback per
// covered pixel: f(x, y, coverage).
void rasterize(const std::vector<std::vector<Pt>>& contours, int width, int height,
               const std::function<void(int, int, float)>& f);

}  // namespace assetgen
