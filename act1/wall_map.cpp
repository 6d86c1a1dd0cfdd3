/*
 * Lays out the map's cells from two coordinate tables and judges the digits touched on them. The
 * cell list is built on the first call and shared afterwards, while each Entry gathers its own
 * digits and compares them with the code only at the fourth.
 */
#include "act1/wall_map.h"

#include <array>

namespace act1::wallmap {

namespace {

constexpr std::array<double, 8> kColumns{59, 109, 160, 210, 260, 311, 361, 411};
constexpr std::array<double, 5> kRows{47, 97, 148, 198, 249};

// Exact equality works because cells passes table values unchanged: 160 and 97 give '1' for
// cell-c2. A coordinate changed in the tables must change here too, or its cell turns plain.
char digitAt(double x, double y) {
  if (x == 160 && y == 97) return '1';
  if (x == 311 && y == 198) return '2';
  if (x == 160 && y == 198) return '3';
  if (x == 311 && y == 97) return '4';
  return '0';
}

}  // namespace

const std::vector<Cell>& cells() {
  static const std::vector<Cell> all = [] {
    std::vector<Cell> out;
    for (size_t row = 0; row < kRows.size(); ++row) {
      // The lower two rows start at the second column; the last one ends at the seventh.
      size_t first = row < 3 ? 0 : 1;
      // The rows hold 8 + 8 + 8 + 7 + 6 = 37 cells.
      size_t last = row < 4 ? kColumns.size() : 7;
      for (size_t col = first; col < last; ++col) {
        std::string name = "cell-";
        name += static_cast<char>('a' + col);
        name += static_cast<char>('1' + row);
        out.push_back({kColumns[col], kRows[row], digitAt(kColumns[col], kRows[row]), name});
      }
    }
    return out;
  }();
  return all;
}

Outcome Entry::touch(char digit, bool listRead) {
  if (contador_ == kLength) return Outcome::Ignored;
  clave_ += digit;
  ++contador_;
  if (contador_ < kLength) return Outcome::Counted;
  if (clave_ == kCode && listRead) return Outcome::Accepted;
  return Outcome::TurnedDown;
}

}  // namespace act1::wallmap
