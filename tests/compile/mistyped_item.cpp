// Must not build: an item stem that is not in the item list.
#include "core/inventory/items.h"

game::ItemStem slip() { return "llavecajito"; }
