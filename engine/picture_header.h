#pragma once

// The pixel size a picture file declares in its header, read without
// decoding it, so that a file far larger than any place in the game can be
// refused before it takes seconds and gigabytes to decode.

#include <optional>
#include <string>

namespace eng {

struct PictureSize {
  long long width = 0, height = 0;
  // The largest frame the file holds beyond the size above (a GIF's frames
  // each declare their own); 0 when it holds none.
  long long frameWidth = 0, frameHeight = 0;
};

// The size from a PNG, JPEG, GIF or BMP header, and a GIF's largest frame;
// nothing for a file that cannot be read or is of another kind.
std::optional<PictureSize> readPictureSize(const std::string& path);

// No place in the game is larger than the canvas drawn at twice its size
// (960x640); a picture with more pixels than this on a side is not one of ours.
inline constexpr long long kLargestPictureSide = 4096;

// Why the picture at `path` is not to be decoded (its kind unknown, or too
// large), or "" when it may be.
std::string pictureRefusal(const std::string& path);

}  // namespace eng
