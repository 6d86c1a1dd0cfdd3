#pragma once

// Writes a canvas as a PNG (with its transparency) or a JPEG (flattened on
// black), through SDL_image. The file appears whole or not at all: it is
// written beside its target and renamed into place.

#include <string>

#include "assetgen/canvas.h"

namespace assetgen {

// Writes by the file's extension (.png or .jpg); false with a reason on failure.
bool writeImage(const Canvas& canvas, const std::string& path, std::string* error);

}  // namespace assetgen
