// The maps of visited places EMAPA01 to EMAPA03: one base picture in a
// scroll view the player drags around, a tile for each visited place and a
// marker on the place the notebook was opened from. The maps are for
// looking only: nothing on them takes a tap.

#include "core/patterns/notebook_page.h"
#include "engine/widgets/scroll_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_rules.h"

namespace notebook {

using namespace patterns;

namespace {

void mapScreen(Scene& s, std::string_view screen) {
  const MapPage& map = *mapPage(screen);
  auto* view = s.add<eng::ScrollView>(eng::ScrollViewOptions{.contentWidth = kMapWidth,
                                                             .contentHeight = kMapHeight,
                                                             .horizontal = true,
                                                             .vertical = true,
                                                             .friction = 0.972});
  view->name = "map";
  eng::Group& content = view->content();
  auto* base = content.addImage(kMapPicture, kMapWidth, kMapHeight);
  base->name = "map-base";

  // Every tile at alpha 0, row by row: where rows overlap the lower one lies above.
  std::vector<eng::Image*> tiles;
  for (const MapTile& t : map.tiles) {
    auto* tile = content.addImage(tileFile(map, t.cell), kCellWidth, tileHeight(t.cell));
    tile->name = std::string("tile-") + t.scene;
    tile->anchor = {0.5, 0.5};
    eng::Vec2 at = cellCentre(t.cell);
    tile->placeAt(at.x, at.y);
    tile->alpha = 0;
    tiles.push_back(tile);
  }
  view->scrollTo(kMapStartOffset.x, kMapStartOffset.y);

  auto* marker = content.addImage("Graficos/e614luz1.png", 20, 20);
  marker->name = "marker";
  marker->anchor = {0.5, 0.5};
  marker->xScale = marker->yScale = 1.5;
  marker->rotation = -20;
  marker->alpha = 0.9;
  eng::Vec2 at = markerCentre(map, game::text("escena"));
  marker->placeAt(at.x, at.y);

  for (const MapTile* t : shownTiles(map, gameFields())) tiles[static_cast<size_t>(t - map.tiles.data())]->alpha = 1;

  notebookBackArrow(s, {410, 30, 58, 58});
}

}  // namespace

void EMAPA01(Scene& s) { mapScreen(s, "EMAPA01"); }
void EMAPA02(Scene& s) { mapScreen(s, "EMAPA02"); }
void EMAPA03(Scene& s) { mapScreen(s, "EMAPA03"); }

}  // namespace notebook
