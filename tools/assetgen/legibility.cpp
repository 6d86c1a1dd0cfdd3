#include "assetgen/legibility.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

namespace {

// Capitals whose top and bottom are flat and that sit on the baseline: their
// ink runs unbroken from the cap line to the baseline down the glyph's middle.
bool flatCapital(char ch) {
  return std::string_view("BDEFHIKLMNPRTUVWXZ").find(ch) != std::string_view::npos;
}

double luma(const float* px) { return 0.3 * px[0] + 0.59 * px[1] + 0.11 * px[2]; }

struct PixelBox {
  int x0, y0, x1, y1;  // inclusive-exclusive
};

PixelBox clampBox(const Canvas& c, double x0, double y0, double x1, double y1) {
  auto cl = [](double v, int hi) { return std::clamp(static_cast<int>(std::floor(v)), 0, hi); };
  return {cl(x0, c.width()), cl(y0, c.height()), cl(std::ceil(x1), c.width()), cl(std::ceil(y1), c.height())};
}

// The paper's brightness around a line: the median over its box, where
// most pixels are paper between the letters.
double paperLuma(const Canvas& c, const PixelBox& b) {
  std::vector<double> v;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) v.push_back(luma(c.px(x, y)));
  if (v.empty()) return 1;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

}  // namespace

std::vector<LineMeasure> measureCapHeights(const Canvas& canvas, double scale, const ReadingRecord& record) {
  std::vector<LineMeasure> out;
  for (const auto& line : record.lines) {
    LineMeasure m{&line, 0};
    const TextStyle& st = line.style;
    // The line in pixels, placed as drawText places it.
    double width = renderedWidth(st, line.text, scale);
    double left = std::round(line.x * scale);
    if (st.align == Align::Center) left = std::round(line.x * scale - width / 2);
    else if (st.align == Align::Right) left = std::round(line.x * scale - width);
    double boxTop = line.y * scale, boxH = st.size * st.lineHeight * scale;
    PixelBox box = clampBox(canvas, left, boxTop, left + width, boxTop + boxH);
    double paper = paperLuma(canvas, box);
    double ink = paper * (1 - st.col.a) + (0.3 * st.col.r + 0.59 * st.col.g + 0.11 * st.col.b) * st.col.a;
    if (std::abs(paper - ink) < 0.15) {
      out.push_back(m);
      continue;
    }
    // How much of a pixel the ink covers, from its brightness between paper and ink.
    auto cover = [&](int x, int y) { return std::clamp((paper - luma(canvas.px(x, y))) / (paper - ink), 0.0, 1.0); };
    std::vector<double> heights;
    for (size_t i = 0; i < line.text.size(); ++i) {
      if (!flatCapital(line.text[i])) continue;
      // Where the letter landed: the line as the painter set it, at the
      // font's own pixel size.
      double g0 = left + renderedWidth(st, line.text.substr(0, i), scale);
      double g1 = left + renderedWidth(st, line.text.substr(0, i + 1), scale);
      // The glyph's advance, a little in from either side, clear of its
      // neighbours; its stems or diagonals reach every row of a capital.
      double q = (g1 - g0) / 10;
      PixelBox cols = clampBox(canvas, g0 + q, box.y0, g1 - q, box.y1);
      cols.y0 = box.y0;
      cols.y1 = box.y1;
      // A row's ink, added across the glyph's columns; the paper's own grain
      // and stains stay under a quarter of a pixel and are left out.
      auto rowInk = [&](int y) {
        double sum = 0;
        for (int x = cols.x0; x < std::max(cols.x1, cols.x0 + 1) && x < canvas.width(); ++x)
          if (double k = cover(x, y); k >= 0.25) sum += k;
        return sum;
      };
      // The longest unbroken run of rows with at least 0.6 pixels of ink (a
      // thin stem shared by two pixels counts): the capital's, longer than
      // any descender of the line above or accent that reaches its columns.
      std::vector<double> ink;
      for (int y = cols.y0; y < cols.y1; ++y) ink.push_back(rowInk(y));
      size_t bestFrom = 0, bestLen = 0;
      for (size_t y = 0, from = 0; y <= ink.size(); ++y) {
        if (y < ink.size() && ink[y] >= 0.6) continue;
        if (y - from > bestLen) {
          bestFrom = from;
          bestLen = y - from;
        }
        from = y + 1;
      }
      if (bestLen == 0) continue;
      // Its first and last rows count by how much of a full row of the
      // letter's stems they hold, so an anti-aliased edge adds no pixel.
      std::vector<double> run(ink.begin() + bestFrom, ink.begin() + bestFrom + bestLen);
      std::vector<double> sorted = run;
      std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
      double full = sorted[sorted.size() / 2];
      double height = static_cast<double>(bestLen);
      if (bestLen >= 2) height += std::min(1.0, run.front() / full) + std::min(1.0, run.back() / full) - 2;
      heights.push_back(height);
    }
    if (!heights.empty()) {
      std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
      m.capPx = heights[heights.size() / 2];
    }
    out.push_back(m);
  }
  return out;
}

}  // namespace assetgen
