#include "assetgen/pictures.h"

namespace assetgen {

void addSpriteDrawers(DrawerMap&) {}

}  // namespace assetgen
