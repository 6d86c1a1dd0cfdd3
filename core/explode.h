#pragma once

// The text splitter of the save line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Splits `text` at every occurrence of `separator`, matched character for
// character. Pieces are not trimmed: no separator gives the whole text, an
// empty text one empty piece, adjacent separators an empty piece between
// them, a trailing separator an empty last piece. An empty separator gives
// nothing (there is no way to split at it).
std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text);

}  // namespace game
