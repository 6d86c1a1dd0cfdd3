#include "assetgen/pictures.h"

namespace assetgen {

void addDocumentDrawers(DrawerMap&) {}

}  // namespace assetgen
