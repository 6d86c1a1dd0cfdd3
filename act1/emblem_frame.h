#pragma once

// The emblem frame's slots, apart from their pictures: each of the three
// stone emblems fits its own slot, in any order; the one that fills the
// last empty slot completes the frame.

#include <array>

namespace act1 {

inline constexpr int kEmblemSlots = 3;

struct EmblemPlacement {
  bool completes = false;  // every slot is filled now: the chime, and the hall's slide
  bool reloads = false;    // the close-up is built again 500 ms later, to show the words
};

// Placing the emblem of `slot` (1 to 3) into its empty slot, given which
// slots were filled before. The first two emblems reveal a principle and
// reload the close-up so that it can be read; the third has no words.
EmblemPlacement placeEmblem(int slot, const std::array<bool, kEmblemSlots>& filledBefore);

}  // namespace act1
