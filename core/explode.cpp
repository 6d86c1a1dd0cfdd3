/*
 * Cuts text at each separator into owned strings.
 */
#include "core/explode.h"

namespace game {

std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text) {
  // An empty separator would match without advancing `from`, looping forever.
  if (separator.empty()) return std::nullopt;
  std::vector<std::string> pieces;
  size_t from = 0;
  for (size_t at = text.find(separator, from); at != std::string_view::npos; at = text.find(separator, from)) {
    pieces.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  // Keeps an empty tail: "a,," cut at "," gives "a", "", "".
  pieces.emplace_back(text.substr(from));
  return pieces;
}

}  // namespace game
