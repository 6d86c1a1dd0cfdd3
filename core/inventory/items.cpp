/*
 * Expands the item list into a constant table in tray order, which lookups by stem scan from the
 * front.
 */
#include "core/inventory/items.h"

namespace game {

namespace {

constexpr std::array<Item, kItemCount> kItems{{
#define MANOR_ITEM_ROW(stem, slot, normal, highlighted, en, es) {#stem, slot, normal, highlighted, en, es},
    MANOR_ITEMS(MANOR_ITEM_ROW)
#undef MANOR_ITEM_ROW
}};

}  // namespace

std::span<const Item, kItemCount> items() { return kItems; }

int itemIndex(std::string_view stem) {
  for (int i = 0; i < kItemCount; ++i)
    if (kItems[i].stem == stem) return i;
  return -1;
}

bool isSticky(std::string_view stem) { return stem == "chip" || stem == "pala"; }

bool labelHiddenUntilSelected(std::string_view stem) { return stem == "llavecajita" || stem == "llavemansion"; }

// Six slots 55 apart, centred on 0: slot 1 gives -137.5, slot 6 gives 137.5.
double slotOffset(int slot) { return -137.5 + 55.0 * (slot - 1); }

}  // namespace game
