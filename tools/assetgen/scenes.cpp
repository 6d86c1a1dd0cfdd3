#include "assetgen/pictures.h"

namespace assetgen {

void addSceneDrawers(DrawerMap&) {}

}  // namespace assetgen
