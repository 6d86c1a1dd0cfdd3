// Builds: the names are in the field table and the item list.
#include "core/inventory/items.h"

game::Field field() { return "llaveltomada"; }
game::Field runOnly() { return "E55DIARIOBV"; }
game::ItemStem item() { return "llavecajita"; }
