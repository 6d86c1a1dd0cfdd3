/*
 * Judges a placement from the slots filled before it, keeping no state.
 */
#include "act1/emblem_frame.h"

namespace act1 {

EmblemPlacement placeEmblem(int slot, const std::array<bool, kEmblemSlots>& filledBefore) {
  EmblemPlacement placement{.completes = true, .reloads = slot != 3};
  // Placing slot 2 tests indexes 0 and 2.
  for (int k = 1; k <= kEmblemSlots; ++k)
    if (k != slot && !filledBefore[k - 1]) placement.completes = false;
  return placement;
}

}  // namespace act1
