#pragma once

// How big the words of a picture came out: measured on the drawn pixels,
// line by line, from the top of a capital letter to the baseline. The
// drawer's reading record says where each line is and what it says; the
// measure looks only at the picture, so hinting, rounding and the painter's
// scale all show in it.

#include <vector>

#include "assetgen/canvas.h"
#include "assetgen/pictures.h"

namespace assetgen {

struct LineMeasure {
  const ReadingRecord::Line* line = nullptr;
  // Cap height in pixels of the canvas, the median over the line's flat
  // capitals; 0 when the line has none to measure.
  double capPx = 0;
};

// One measure per line of the record, in its order; `scale` is the
// canvas's pixels per point.
std::vector<LineMeasure> measureCapHeights(const Canvas& canvas, double scale, const ReadingRecord& record);

}  // namespace assetgen
