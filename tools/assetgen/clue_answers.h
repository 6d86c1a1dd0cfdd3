#pragma once

// The answers that the clue photos show in digits, written once for their
// drawers; a test holds them against the puzzles that take them.

#include <string_view>

namespace assetgen {

// The old computer's help screen: the private line's number.
inline constexpr std::string_view kPhotoTelephoneNumber = "716293740";
// The projected film: the dining-room safe's code, one digit a frame.
inline constexpr std::string_view kPhotoFilmDigits = "5917";

}  // namespace assetgen
