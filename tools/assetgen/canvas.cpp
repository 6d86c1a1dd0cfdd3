/*
 * Turns vector shapes into anti-aliased pixels held as premultiplied floats. A path stores
 * flattened points in logical units; the painter maps them to pixels with its current transform,
 * and the rasteriser reports a coverage value per touched pixel, which is blended with the paint's
 * colour. Strokes are first rebuilt as fillable outlines, so they take the same route as fills.
 * Shadows and layers draw into a temporary canvas of equal size, process it and composite it back.
 * Colours passed in are straight-alpha and get multiplied by alpha as they are written, while
 * canvas-to-canvas work assumes that has already happened.
 */
#include "assetgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Returns -1 for a non-hex character, which Col::hex tests for before it combines two digits.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Shoelace sum. The sign gives the direction of travel: (0,0), (1,0), (1,1), (0,1) gives +1, and
// the same points reversed give -1. strokePath relies on that sign.
double signedArea(const std::vector<Pt>& p) {
  double a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Pt& u = p[i];
    const Pt& v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

}  // namespace

// ---------------------------------------------------------------- colours

Col Col::hex(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return {0, 0, 0, 1};
  if (text[0] != '#') return {0, 0, 0, 1};
  // Alpha starts at 255 so the six-digit form comes out opaque. "#ff8000" fills only the first
  // three entries and yields about (1, 0.502, 0, 1).
  int v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return {0, 0, 0, 1};
    v[i] = hi * 16 + lo;
  }
  return {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
}

// t is not clamped here, so values outside 0..1 extrapolate. Alpha is mixed along with the colour
// channels.
Col Col::mix(const Col& o, float t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

// ---------------------------------------------------------------- canvas

Canvas::Canvas(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)), data_(static_cast<size_t>(w_) * h_ * 4, 0.f) {}

// Overwrites rather than blends, and premultiplies: half-transparent white is stored as 0.5 in all
// four channels.
void Canvas::clear(Col c) {
  for (size_t i = 0; i < data_.size(); i += 4) {
    data_[i] = c.r * c.a;
    data_[i + 1] = c.g * c.a;
    data_[i + 2] = c.b * c.a;
    data_[i + 3] = c.a;
  }
}

void Canvas::blend(int x, int y, Col c, float cover, bool additive) {
  // px() does no range check, so this test is what keeps stray coordinates from touching memory
  // outside the buffer.
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float a = clamp01(c.a * cover);
  if (a <= 0) return;
  float* d = px(x, y);
  if (additive) {
    d[0] = std::min(1.f, d[0] + c.r * a);
    d[1] = std::min(1.f, d[1] + c.g * a);
    d[2] = std::min(1.f, d[2] + c.b * a);
    d[3] = std::min(1.f, d[3] + a);
    return;
  }
  // Source-over with the colour premultiplied on the way in. Opaque white at cover 0.5 on an empty
  // pixel stores 0.5 in all channels; a second identical blend gives 0.5 + 0.5 * 0.5 = 0.75.
  float k = 1 - a;
  d[0] = c.r * a + d[0] * k;
  d[1] = c.g * a + d[1] * k;
  d[2] = c.b * a + d[2] * k;
  d[3] = a + d[3] * k;
}

// Parts of src shifted outside this canvas by dx, dy are clipped. The source is premultiplied
// already, so its colours are scaled by opacity alone; multiplying by its alpha again would darken
// soft edges.
void Canvas::composite(const Canvas& src, float opacity, int dx, int dy, bool additive) {
  for (int y = 0; y < src.h_; ++y) {
    int ty = y + dy;
    if (ty < 0 || ty >= h_) continue;
    for (int x = 0; x < src.w_; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= w_) continue;
      const float* s = src.px(x, y);
      float sa = s[3] * opacity;
      if (sa <= 0) continue;
      float* d = px(tx, ty);
      if (additive) {
        for (int i = 0; i < 3; ++i) d[i] = std::min(1.f, d[i] + s[i] * opacity);
        d[3] = std::min(1.f, d[3] + sa);
        continue;
      }
      float k = 1 - sa;
      for (int i = 0; i < 3; ++i) d[i] = s[i] * opacity + d[i] * k;
      d[3] = sa + d[3] * k;
    }
  }
}

namespace {

// One box pass of width 2r+1 along rows (stride 4 floats per pixel).
void boxPass(std::vector<float>& data, int w, int h, int r, bool horizontal) {
  if (r <= 0) return;
  int len = horizontal ? w : h, lines = horizontal ? h : w;
  std::vector<float> line(static_cast<size_t>(len) * 4), out(static_cast<size_t>(len) * 4);
  // The divisor stays at the full window width even near the borders, so pixels beyond the edge
  // count as transparent and content there fades out.
  float inv = 1.f / (2 * r + 1);
  for (int l = 0; l < lines; ++l) {
    // The line is copied out first because results go back into the same buffer, and the window
    // still needs the unblurred values.
    for (int i = 0; i < len; ++i) {
      size_t idx = horizontal ? (static_cast<size_t>(l) * w + i) * 4 : (static_cast<size_t>(i) * w + l) * 4;
      for (int c = 0; c < 4; ++c) line[i * 4 + c] = data[idx + c];
    }
    // sum holds the window i-r..i+r clipped to the line. Each step adds the pixel entering on the
    // right and drops the one leaving on the left, so the cost per pixel doesn't grow with r. With
    // r = 1, a lone 1 spreads to three pixels of 1/3.
    float sum[4] = {0, 0, 0, 0};
    for (int i = -r; i <= r; ++i)
      if (i >= 0 && i < len)
        for (int c = 0; c < 4; ++c) sum[c] += line[i * 4 + c];
    for (int i = 0; i < len; ++i) {
      for (int c = 0; c < 4; ++c) out[i * 4 + c] = sum[c] * inv;
      int add = i + r + 1, sub = i - r;
      for (int c = 0; c < 4; ++c) {
        if (add < len) sum[c] += line[add * 4 + c];
        if (sub >= 0) sum[c] -= line[sub * 4 + c];
      }
    }
    for (int i = 0; i < len; ++i) {
      size_t idx = horizontal ? (static_cast<size_t>(l) * w + i) * 4 : (static_cast<size_t>(i) * w + l) * 4;
      // Repeated adding and subtracting can leave a tiny negative from rounding; it is cut to zero
      // so alpha never goes below it.
      for (int c = 0; c < 4; ++c) data[idx + c] = std::max(0.f, out[i * 4 + c]);
    }
  }
}

}  // namespace

void Canvas::blur(double radius) {
  if (radius <= 0.3) return;
  // Three boxes approximate a gaussian of sigma ~ radius / 1.6.
  double sigma = radius / 1.6;
  // sqrt(4 * sigma^2 + 1) is the box width whose three passes have the wanted variance, and half
  // of it is the reach to each side. Radius 8 gives sigma 5, width 10.05 and r = 5, an 11-pixel
  // box.
  int r = std::max(1, static_cast<int>(std::lround(std::sqrt(4 * sigma * sigma + 1) / 2)));
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(data_, w_, h_, r, true);
    boxPass(data_, w_, h_, r, false);
  }
}

// Scaling all four channels alike keeps the pixels premultiplied.
void Canvas::fade(float f) {
  for (auto& v : data_) v *= f;
}

// The old alpha acts as a mask and is multiplied by c's own alpha: a pixel at 0.5 tinted with
// alpha 0.4 ends at 0.2.
void Canvas::tint(Col c) {
  for (size_t i = 0; i < data_.size(); i += 4) {
    float a = data_[i + 3];
    data_[i] = c.r * a * c.a;
    data_[i + 1] = c.g * a * c.a;
    data_[i + 2] = c.b * a * c.a;
    data_[i + 3] = a * c.a;
  }
}

// ---------------------------------------------------------------- transform

Affine2 Affine2::inverse() const {
  double det = a * d - b * c;
  // A transform that flattens the plane has no inverse; the identity is returned instead of
  // dividing by zero.
  if (det == 0) return {};
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// ---------------------------------------------------------------- path

Path& Path::moveTo(double x, double y) {
  contours_.push_back(Contour{{Pt{x, y}}, false});
  open_ = true;
  return *this;
}

// With no contour open, as after close(), the point starts a new contour; it is not joined to the
// previous one. The curve methods do the same and then ignore their control points.
Path& Path::lineTo(double x, double y) {
  if (!open_) return moveTo(x, y);
  contours_.back().pts.push_back({x, y});
  return *this;
}

Path& Path::quadTo(double cx, double cy, double x, double y) {
  if (!open_) return moveTo(x, y);
  // Taken by value, since the push_back calls below may reallocate the points.
  Pt p0 = contours_.back().pts.back();
  double len = std::hypot(cx - p0.x, cy - p0.y) + std::hypot(x - cx, y - cy);
  // The control polygon is at least as long as the curve, so steps average 1.2 units or less until
  // the cap of 64 is reached. A length of 61 gives 50 segments. This happens in path units, before
  // any painter scale.
  int n = std::clamp(static_cast<int>(len / 1.2), 4, 64);
  for (int i = 1; i <= n; ++i) {
    double t = static_cast<double>(i) / n, u = 1 - t;
    contours_.back().pts.push_back(
        {u * u * p0.x + 2 * u * t * cx + t * t * x, u * u * p0.y + 2 * u * t * cy + t * t * y});
  }
  return *this;
}

Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!open_) return moveTo(x, y);
  Pt p0 = contours_.back().pts.back();
  double len = std::hypot(c1x - p0.x, c1y - p0.y) + std::hypot(c2x - c1x, c2y - c1y) + std::hypot(x - c2x, y - c2y);
  int n = std::clamp(static_cast<int>(len / 1.2), 4, 96);
  for (int i = 1; i <= n; ++i) {
    double t = static_cast<double>(i) / n, u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    contours_.back().pts.push_back({a * p0.x + b * c1x + c * c2x + d * x, a * p0.y + b * c1y + c * c2y + d * y});
  }
  return *this;
}

// Adds both end points, joining the first to an open contour by a straight line. A quarter circle
// of radius 10 is 15.7 long, giving 15 segments and 16 points.
Path& Path::arcTo(double cx, double cy, double rx, double ry, double fromDeg, double toDeg) {
  double span = toDeg - fromDeg;
  double len = std::abs(span) / 360.0 * 2 * kPi * std::max(rx, ry);
  int n = std::clamp(static_cast<int>(len / 1.0), 3, 256);
  for (int i = 0; i <= n; ++i) {
    double a = (fromDeg + span * i / n) * kPi / 180;
    double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
    if (i == 0 && !open_) moveTo(x, y);
    else lineTo(x, y);
  }
  return *this;
}

// Only sets a flag; the first point is not repeated. Filling joins the ends of a contour either
// way, but strokePath needs the flag to choose between a closing segment and end caps.
Path& Path::close() {
  if (open_) contours_.back().closed = true;
  open_ = false;
  return *this;
}

Path& Path::rect(double x, double y, double w, double h) {
  return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
}

Path& Path::roundRect(double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side, so corners can't overlap: 100 by 40 with r = 30
  // uses 20.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  if (r <= 0) return rect(x, y, w, h);
  // Ends any contour in progress, otherwise the first arc would be linked to it by a line. The
  // straight sides come from arcTo joining each arc to the one before.
  close();
  open_ = false;
  arcTo(x + w - r, y + r, r, r, -90, 0);
  arcTo(x + w - r, y + h - r, r, r, 0, 90);
  arcTo(x + r, y + h - r, r, r, 90, 180);
  arcTo(x + r, y + r, r, r, 180, 270);
  return close();
}

Path& Path::ellipse(double cx, double cy, double rx, double ry) {
  close();
  open_ = false;
  double len = 2 * kPi * std::max(rx, ry);
  int n = std::clamp(static_cast<int>(len / 1.0), 12, 360);
  for (int i = 0; i < n; ++i) {
    double a = 2 * kPi * i / n;
    if (i == 0) moveTo(cx + rx * std::cos(a), cy + ry * std::sin(a));
    else lineTo(cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  return close();
}

Path& Path::polygon(const std::vector<Pt>& pts) {
  close();
  open_ = false;
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0) moveTo(pts[i].x, pts[i].y);
    else lineTo(pts[i].x, pts[i].y);
  }
  return close();
}

// Vertices alternate between r1 and r2, 180 / points degrees apart, beginning with r1 at rotDeg.
// Five points give ten vertices at 36-degree steps.
Path& Path::star(double cx, double cy, double r1, double r2, int points, double rotDeg) {
  std::vector<Pt> p;
  for (int i = 0; i < points * 2; ++i) {
    double a = (rotDeg + 180.0 * i / points) * kPi / 180;
    double r = i % 2 == 0 ? r1 : r2;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return polygon(p);
}

Path& Path::append(const Path& other) {
  close();
  for (const auto& c : other.contours_) contours_.push_back(c);
  open_ = false;
  return *this;
}

Path Path::transformed(const Affine2& t) const {
  Path out;
  for (const auto& c : contours_) {
    Contour n{{}, c.closed};
    for (const auto& p : c.pts) n.pts.push_back(t.apply(p));
    out.contours_.push_back(std::move(n));
  }
  return out;
}

// An empty path leaves the bounds inverted (x0 = 1e300, x1 = -1e300), so check empty() before
// computing a size from them.
void Path::bounds(double& x0, double& y0, double& x1, double& y1) const {
  x0 = y0 = 1e300;
  x1 = y1 = -1e300;
  for (const auto& c : contours_)
    for (const auto& p : c.pts) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
}

// ---------------------------------------------------------------- paint

Paint Paint::linear(Pt a, Pt b, std::vector<Stop> stops) {
  Paint p;
  p.type = Type::Linear;
  p.p0 = a;
  p.p1 = b;
  p.stops = std::move(stops);
  return p;
}

Paint Paint::radial(Pt c, double rx, double ry, std::vector<Stop> stops) {
  Paint p;
  p.type = Type::Radial;
  p.p0 = c;
  // Holds the two radii, not a point; at() divides by them.
  p.p1 = {rx, ry};
  p.stops = std::move(stops);
  return p;
}

Paint& Paint::withGrain(float amount, std::function<float(double, double)> tex) {
  grain = amount;
  texture = std::move(tex);
  return *this;
}

// Stops must be sorted by position, because the search takes the first one at or beyond t. A
// gradient without stops falls back to col.
Col Paint::at(double x, double y) const {
  Col c = col;
  if (type != Type::Solid && !stops.empty()) {
    double t = 0;
    if (type == Type::Linear) {
      double dx = p1.x - p0.x, dy = p1.y - p0.y, l2 = dx * dx + dy * dy;
      // Projects the point onto the line p0-p1. From (0,0) to (10,0), the point (2.5, 7) gives t =
      // 0.25; the distance sideways has no effect.
      t = l2 > 0 ? ((x - p0.x) * dx + (y - p0.y) * dy) / l2 : 0;
    } else {
      double ux = p1.x > 0 ? (x - p0.x) / p1.x : 0, uy = p1.y > 0 ? (y - p0.y) / p1.y : 0;
      t = std::sqrt(ux * ux + uy * uy);
    }
    t = std::clamp(t, 0.0, 1.0);
    if (t <= stops.front().at) c = stops.front().col;
    else if (t >= stops.back().at) c = stops.back().col;
    else
      for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
          float span = stops[i].at - stops[i - 1].at;
          // Position within the pair of stops: t = 0.3 between stops at 0.2 and 0.6 gives f =
          // 0.25.
          float f = span > 0 ? static_cast<float>((t - stops[i - 1].at) / span) : 0;
          c = stops[i - 1].col.mix(stops[i].col, f);
          break;
        }
  }
  if (grain != 0 && texture) {
    float v = texture(x, y) * grain;
    c.r = clamp01(c.r + v);
    c.g = clamp01(c.g + v);
    c.b = clamp01(c.b + v);
  }
  return c;
}

// ---------------------------------------------------------------- rasteriser

void rasterize(const std::vector<std::vector<Pt>>& contours, int width, int height,
               const std::function<void(int, int, float)>& f) {
  struct Edge {
    double x0, y0, x1, y1;
    int dir;
  };
  std::vector<Edge> edges;
  double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
  for (const auto& c : contours) {
    size_t n = c.size();
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      Pt a = c[i], b = c[(i + 1) % n];
      minX = std::min(minX, a.x);
      maxX = std::max(maxX, a.x);
      // Horizontal edges never cross a sample line, so they only widen the x range. Others are
      // stored top to bottom, with dir keeping the original direction for the winding count.
      if (a.y == b.y) continue;
      if (a.y < b.y) edges.push_back({a.x, a.y, b.x, b.y, 1});
      else edges.push_back({b.x, b.y, a.x, a.y, -1});
      minY = std::min(minY, std::min(a.y, b.y));
      maxY = std::max(maxY, std::max(a.y, b.y));
    }
  }
  if (edges.empty()) return;
  // Sorting by top lets `next` move forward only, activating edges as the sample line reaches
  // them.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  int y1 = std::min(height - 1, static_cast<int>(std::ceil(maxY)));
  int xa = std::max(0, static_cast<int>(std::floor(minX)));
  int xb = std::min(width - 1, static_cast<int>(std::ceil(maxX)));
  if (y0 > y1 || xa > xb) return;
  constexpr int kSub = 6;
  std::vector<float> cover(static_cast<size_t>(width) + 2, 0.f);
  std::vector<size_t> active;
  size_t next = 0;
  std::vector<std::pair<double, int>> xs;
  for (int py = y0; py <= y1; ++py) {
    std::fill(cover.begin() + xa, cover.begin() + xb + 2, 0.f);
    bool any = false;
    for (int s = 0; s < kSub; ++s) {
      double sy = py + (s + 0.5) / kSub;
      while (next < edges.size() && edges[next].y0 <= sy) active.push_back(next++);
      xs.clear();
      for (size_t k = 0; k < active.size();) {
        const Edge& e = edges[active[k]];
        // An edge covers y0 <= sy < y1, so a vertex shared by two stacked edges is counted once.
        // Removal swaps in the last entry, and k stays put so that entry is examined too.
        if (e.y1 <= sy) {
          active[k] = active.back();
          active.pop_back();
          continue;
        }
        if (e.y0 <= sy) xs.push_back({e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir});
        ++k;
      }
      if (xs.size() < 2) continue;
      std::sort(xs.begin(), xs.end());
      int wind = 0;
      for (size_t k = 0; k + 1 < xs.size(); ++k) {
        // Non-zero rule: the span up to the next crossing is inside while the running sum of
        // directions isn't zero.
        wind += xs[k].second;
        if (wind == 0) continue;
        double a = std::clamp(xs[k].first, 0.0, static_cast<double>(width));
        double b = std::clamp(xs[k + 1].first, 0.0, static_cast<double>(width));
        if (b <= a) continue;
        any = true;
        const float w = 1.f / kSub;
        // Horizontal coverage is exact and vertical coverage is sampled six times per row. A span
        // from 2.25 to 4.5 adds 0.75/6 to pixel 2, 1/6 to pixel 3 and 0.5/6 to pixel 4.
        int ia = static_cast<int>(a), ib = static_cast<int>(b);
        if (ia == ib) {
          cover[ia] += static_cast<float>(b - a) * w;
        } else {
          cover[ia] += static_cast<float>(ia + 1 - a) * w;
          for (int i = ia + 1; i < ib; ++i) cover[i] += w;
          if (ib < width) cover[ib] += static_cast<float>(b - ib) * w;
        }
      }
    }
    if (!any) continue;
    for (int x = xa; x <= xb; ++x)
      if (cover[x] > 0.0005f) f(x, py, std::min(1.f, cover[x]));
  }
}

// ---------------------------------------------------------------- painter

Painter::Painter(Canvas& canvas, double scale) : canvas_(&canvas), scale_(scale) {
  t_ = Affine2{scale, 0, 0, scale, 0, 0};
}

void Painter::save() { stack_.push_back(t_); }

void Painter::restore() {
  if (stack_.empty()) return;
  t_ = stack_.back();
  stack_.pop_back();
}

// Multiplying on the right makes the new step act on points before the existing transform, so x
// and y are measured in the current, possibly rotated or scaled, coordinates.
void Painter::translate(double x, double y) { t_ = t_ * Affine2{1, 0, 0, 1, x, y}; }

// Points meet these steps in reverse: the pivot moves to the origin, the rotation is applied, then
// the pivot moves back.
void Painter::rotate(double degrees, double cx, double cy) {
  double r = degrees * kPi / 180, cs = std::cos(r), sn = std::sin(r);
  translate(cx, cy);
  t_ = t_ * Affine2{cs, sn, -sn, cs, 0, 0};
  translate(-cx, -cy);
}

void Painter::scaleBy(double sx, double sy, double cx, double cy) {
  translate(cx, cy);
  t_ = t_ * Affine2{sx, 0, 0, sy, 0, 0};
  translate(-cx, -cy);
}

void Painter::fill(const Path& path, const Paint& paint, float opacity, bool additive) {
  std::vector<std::vector<Pt>> px;
  for (const auto& c : path.contours()) {
    std::vector<Pt> p;
    p.reserve(c.pts.size());
    for (const auto& q : c.pts) p.push_back(t_.apply(q));
    px.push_back(std::move(p));
  }
  // Gradients and textures are defined in logical coordinates, so each pixel centre is mapped back
  // before the paint is sampled. This makes them follow the shape through rotation and scaling.
  Affine2 inv = t_.inverse();
  bool solid = paint.type == Paint::Type::Solid && !(paint.grain != 0 && paint.texture);
  Canvas& cv = *canvas_;
  rasterize(px, cv.width(), cv.height(), [&](int x, int y, float cov) {
    Col c = paint.col;
    if (!solid) {
      Pt l = inv.apply({x + 0.5, y + 0.5});
      c = paint.at(l.x, l.y);
    }
    cv.blend(x, y, c, cov * opacity, additive);
  });
}

// Builds one rectangle per segment and a disc at each join, all left overlapping. Filled together
// as one path, the overlaps are covered once, so a translucent stroke shows no darker joints.
Path Painter::strokePath(const Path& path, double width, Cap cap) {
  Path out;
  double hw = width / 2;
  auto addCCW = [&](std::vector<Pt> poly) {
    // All pieces must wind the same way. Overlapping pieces with windings +1 and -1 would sum to
    // zero and leave a hole under the non-zero rule.
    if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    out.polygon(poly);
  };
  auto addDot = [&](Pt p) {
    std::vector<Pt> poly;
    int n = std::clamp(static_cast<int>(2 * kPi * hw / 0.8), 8, 96);
    for (int i = 0; i < n; ++i) {
      double a = 2 * kPi * i / n;
      poly.push_back({p.x + hw * std::cos(a), p.y + hw * std::sin(a)});
    }
    addCCW(poly);
  };
  for (const auto& c : path.contours()) {
    std::vector<Pt> pts = c.pts;
    if (pts.size() < 2) continue;
    bool closed = c.closed;
    size_t segs = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < segs; ++i) {
      Pt a = pts[i], b = pts[(i + 1) % pts.size()];
      double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      // Avoids dividing by a zero length when points coincide.
      if (len < 1e-9) continue;
      double nx = -dy / len * hw, ny = dx / len * hw;
      double ex = 0, ey = 0;
      if (!closed && cap == Cap::Square) {
        ex = dx / len * hw;
        ey = dy / len * hw;
      }
      Pt a2 = a, b2 = b;
      if (!closed && cap == Cap::Square && i == 0) a2 = {a.x - ex, a.y - ey};
      if (!closed && cap == Cap::Square && i + 1 == segs) b2 = {b.x + ex, b.y + ey};
      addCCW({{a2.x + nx, a2.y + ny}, {b2.x + nx, b2.y + ny}, {b2.x - nx, b2.y - ny}, {a2.x - nx, a2.y - ny}});
    }
    // Round joins everywhere between segments; round caps at the ends.
    for (size_t i = 0; i < pts.size(); ++i) {
      bool end = !closed && (i == 0 || i + 1 == pts.size());
      // Butt and square ends get no disc, which would round them off. Interior points and those of
      // closed contours get one whatever the cap.
      if (end && cap != Cap::Round) continue;
      addDot(pts[i]);
    }
  }
  return out;
}

void Painter::stroke(const Path& path, double width, const Paint& paint, float opacity, Cap cap, bool) {
  // The outline is made in logical points and transformed by fill, so the stroke's thickness
  // scales with the drawing.
  fill(strokePath(path, width, cap), paint, opacity);
}

void Painter::shadow(const Path& path, Col col, double blurPts, double dx, double dy) {
  Canvas tmp(canvas_->width(), canvas_->height());
  Painter p(tmp, scale_);
  // Multiplying on the left applies the offset after the current transform, in pixels: rotating
  // the painter doesn't change where the shadow falls. At scale 2, dy = 3 moves it 6 pixels down.
  p.t_ = Affine2{1, 0, 0, 1, dx * scale_, dy * scale_} * t_;
  p.fill(path, col);
  tmp.blur(blurPts * scale_);
  canvas_->composite(tmp);
}

void Painter::layer(const std::function<void(Painter&)>& draw, const std::function<void(Canvas&)>& finish,
                    float opacity, bool additive) {
  Canvas tmp(canvas_->width(), canvas_->height());
  Painter p(tmp, scale_);
  // The layer's painter starts from the current transform but has its own copy and an empty save
  // stack, so changes made by `draw` don't carry over here.
  p.t_ = t_;
  draw(p);
  if (finish) finish(tmp);
  // Opacity applies to the finished layer as a whole, so shapes overlapping inside it don't show
  // through one another as they would if each were faded separately.
  canvas_->composite(tmp, opacity, 0, 0, additive);
}

}  // namespace assetgen
