#pragma once

// The font registry: face names the game uses, mapped to TrueType files, and
// the text metrics every Text node lays out with.

#include <string>

#include "engine/fonts.h"
#include "engine/node.h"

namespace eng {

// A face nobody registered is drawn with this one.
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The file a face is drawn from (the fallback for an unknown face).
std::string fontPath(const std::string& face);
// The metrics object backed by SDL_ttf.
TextMetrics& ttfMetrics();
// Makes every Text lay out with the SDL_ttf metrics; the backends call this
// when they start, before the game builds anything.
void useTtfMetrics();

}  // namespace eng
