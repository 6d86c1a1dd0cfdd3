#pragma once

// TrueType lines over stb_truetype, measured and laid out as the desktop's
// text (SDL_ttf over FreeType) does it, so that a word sits in the browser
// where it sits on the desktop: whole-pixel advances without kerning, the
// line box from the face's rounded-up ascent and descent, taller when a
// glyph reaches further down. No SDL types, so that the desktop's tests can
// hold it against SDL_ttf.

#include <vector>

namespace eng::lines {

struct Face;

// The face at `pixelSize` pixels per em; null when the file cannot be read.
Face* openFace(const char* file, int pixelSize);
void closeFace(Face* face);

int lineSkip(const Face& face);
int faceHeight(const Face& face);
int ascent(const Face& face);

struct LineBox {
  int width = 0, height = 0;
};
// The box a line of UTF-8 text takes (a malformed byte counts as U+FFFD).
LineBox measure(Face& face, const char* text);
// The line's coverage, one byte (0..255) per pixel of its box, row by row.
std::vector<unsigned char> coverage(Face& face, const char* text, LineBox& box);

}  // namespace eng::lines
