#include "assetgen/pictures.h"

namespace assetgen {

void addScreenDrawers(DrawerMap&) {}

}  // namespace assetgen
