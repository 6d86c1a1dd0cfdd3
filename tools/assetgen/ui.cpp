#include "assetgen/pictures.h"

namespace assetgen {

void addUiDrawers(DrawerMap&) {}

}  // namespace assetgen
