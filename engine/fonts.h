#pragma once

// Font faces by name: the game names its faces and the files they are drawn
// from; the backend's text metrics and renderer open them.

#include <string>

namespace eng {

// Registers a face name for a font file; later registrations of a name win.
void registerFont(const std::string& face, const std::string& path);

}  // namespace eng
