#pragma once

// The rules of the study's wall map: a grid of 37 touch cells, four of them
// numbered 1 to 4. Four touches in a row spell a code, one digit a touch
// ("0" for a plain cell), which the map accepts only once the destinations
// list has been read through the magnifying glass.

#include <string>
#include <string_view>
#include <vector>

namespace act1::wallmap {

inline constexpr std::string_view kCode = "3142";
inline constexpr int kLength = 4;
inline constexpr double kCellSize = 40;

struct Cell {
  double x, y;       // top-left corner
  char digit;        // '1' to '4', or '0' for a plain cell
  std::string name;  // its column letter and row number on the map: "cell-c4"
};

// The 37 cells, row by row from the top, left to right: three full rows of
// eight, then seven cells and six cells from the second column on.
const std::vector<Cell>& cells();

// What a counted touch on a cell came to.
enum class Outcome {
  Ignored,     // the code was already accepted in this visit
  Counted,     // fewer than four digits so far
  Accepted,    // the fourth digit completed the code, and the list was read
  TurnedDown,  // the fourth digit completed anything else (or the list is unread)
};

// One visit's entry: the digits so far (`clave`) and how many (`contador`).
class Entry {
 public:
  Outcome touch(char digit, bool listRead);
  const std::string& clave() const { return clave_; }
  int contador() const { return contador_; }

 private:
  std::string clave_;
  int contador_ = 0;
};

}  // namespace act1::wallmap
