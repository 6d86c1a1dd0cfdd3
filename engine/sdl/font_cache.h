#pragma once

// Opened SDL_ttf fonts, shared by the metrics and the renderer. Internal to
// the SDL backend.

#include <SDL_ttf.h>

#include <string>

namespace eng {

// The face at a pixel size (at 72 dpi a point is a pixel), opened once and
// kept; null when neither the face's file nor the fallback can be opened.
TTF_Font* openFont(const std::string& face, int pixelSize);

}  // namespace eng
