#pragma once

// The rules of the five portraits above the fireplace, apart from their
// pictures: which slot each portrait hangs in, what a touch does to the pair
// being picked, and when the row reads as a life from baby to old man.

#include <array>
#include <optional>

namespace act1::portraits {

// The portraits, in the order of their start slots from left to right.
enum Portrait { OldMan, AdultMan, Girl, YoungWoman, Baby };
inline constexpr int kCount = 5;

// Each portrait's centre x, indexed by Portrait. A portrait's slot is its x
// and nothing else; every portrait's centre y is 148.
using Row = std::array<double, kCount>;
inline constexpr Row kStart{75, 159, 245, 330, 413};
inline constexpr Row kTarget{413, 330, 159, 245, 75};
inline constexpr double kCentreY = 148;

// Every portrait stands exactly at its target x.
bool solved(const Row& row);

// What one touch on a portrait does.
struct Pick {
  enum class Kind {
    First,    // picked first: it grows to 1.1
    Swap,     // the second of a pair: both trade places (swap sound)
    Cancel,   // the first pick touched again: back to 1, swap sound, no move
    Ignored,  // a swap is moving or the row is solved: nothing at all
  };
  Kind kind;
  Portrait a{}, b{};  // for Swap: the first pick and the second
};

// The pick state of one visit.
class Picking {
 public:
  // A touch on `p`; `moving` while a swap's move has not ended, `done` once
  // the row is solved. Touches then are ignored, so the solution test always
  // sees portraits at rest in their slots.
  Pick touch(Portrait p, bool moving, bool done);
  std::optional<Portrait> first() const { return first_; }

 private:
  std::optional<Portrait> first_;
};

// The row after the two portraits trade places.
Row swapped(Row row, Portrait a, Portrait b);

}  // namespace act1::portraits
