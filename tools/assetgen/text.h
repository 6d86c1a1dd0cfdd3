#pragma once

// Text drawn into pictures with SDL_ttf and the DejaVu faces from Debian's
// fonts-dejavu packages: single lines, wrapped paragraphs, and lines shrunk
// to fit a width. Sizes and places are logical points; the painter's
// transform (scale, rotation) applies.

#include <string>
#include <vector>

#include "assetgen/canvas.h"

namespace assetgen {

enum class Face {
  Sans,
  SansBold,
  SansCondensed,
  SansCondensedBold,
  Serif,
  SerifBold,
  SerifItalic,
  SerifBoldItalic,
  SerifCondensed,
  SerifCondensedItalic,
  Mono,
  MonoBold,
};

enum class Align { Left, Center, Right };

struct TextStyle {
  Face face = Face::Sans;
  double size = 12;  // points
  Col col{0, 0, 0, 1};
  Align align = Align::Left;
  double lineHeight = 1.25;  // times the size
};

// The font file of a face.
std::string facePath(Face face);
// Whether every face file can be opened (checked once at start).
bool fontsAvailable(std::string* missing);

// Width of one line in points.
double textWidth(const TextStyle& style, const std::string& text);
// Width in pixels of one line as drawText sets it at `pixelsPerPoint`
// (upright), at the font's whole pixel size.
double renderedWidth(const TextStyle& style, const std::string& text, double pixelsPerPoint);
// Splits a text into lines no wider than `width` (at blanks; a word longer
// than the line is broken). "\n" forces a break.
std::vector<std::string> wrapText(const TextStyle& style, const std::string& text, double width);

// Draws one line; `x` is the left edge, the centre or the right edge by the
// style's alignment, `y` the top of the line box.
void drawText(Painter& p, const TextStyle& style, double x, double y, const std::string& text);
// Draws a wrapped paragraph starting at (x, y) in a box `width` wide;
// returns the height used.
double drawParagraph(Painter& p, const TextStyle& style, double x, double y, double width, const std::string& text);
// The largest size (from style.size down to `minSize`) at which the text
// fits in one line of `width`.
double fitSize(const TextStyle& style, const std::string& text, double width, double minSize);
// How far below the top of a line box (as drawText places it) its baseline
// lies, in points.
double baselineBelowTop(const TextStyle& style);
// Draws a line vertically centred on `cy`.
void drawTextCentred(Painter& p, const TextStyle& style, double x, double cy, const std::string& text);

}  // namespace assetgen
