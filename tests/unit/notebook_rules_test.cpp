// The notebook's rules as tables: which tiles and marker a map draws, which
// maps open, which hints a tap uncovers, and that every place a hint names
// can be found on a map.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "assetgen/manifest.h"
#include "core/fields.h"
#include "core/text/areas.h"
#include "core/text/traducciones.h"
#include "notebook/notebook_rules.h"

namespace {

using namespace notebook;

// The label a tile's picture carries, as its manifest entry gives it to the generator.
std::string drawnLabel(const MapPage& map, const MapTile& tile) {
  // Being a function static, the manifest is read from the source tree on the first call and
  // reused for every later tile.
  static const assetgen::Manifest manifest = assetgen::Manifest::loadFolder(std::string(MANOR_SOURCE_DIR) +
                                                                            "/assets/manifest");
  const assetgen::Entry* e = manifest.find(tileFile(map, tile.cell));
  // A picture with no manifest entry, or one of another kind, gives an empty label. It can't equal
  // a real area code, so a missing entry fails the caller's comparison instead of dereferencing
  // null.
  return e && e->get("kind") == "maptile" ? e->get("glyph") : "";
}

// The set moves into the closure, so the predicate owns its fields and may outlive the caller's
// copy. The string_view is turned into a string because a std::set with the default ordering can't
// be searched by a view.
FieldTest visited(std::set<std::string> fields) {
  return [fields = std::move(fields)](std::string_view f) { return fields.count(std::string(f)) > 0; };
}

// Keeps the order of the tiles, so comparing the result with a list checks order as well as
// membership.
std::vector<int> cellsOf(const std::vector<const MapTile*>& tiles) {
  std::vector<int> out;
  for (const auto* t : tiles) out.push_back(t->cell);
  return out;
}

TEST(NotebookMaps, TheTilesCoverEveryVisitedFieldOfTheSaveLineOnce) {
  std::set<int> positions;
  size_t tiles = 0;
  for (const auto& map : mapPages()) {
    int lastCell = 0;
    for (const auto& t : map.tiles) {
      ++tiles;
      // Starting from 0 and strictly rising, this also rules out cell 0 and two tiles of one map
      // sharing a cell.
      EXPECT_GT(t.cell, lastCell) << map.screen;  // row by row, left to right
      EXPECT_LE(t.cell, 42);
      lastCell = t.cell;
      int pos = game::savePosition(visitedField(t));
      EXPECT_TRUE(pos >= 152 && pos <= 229) << t.scene;
      positions.insert(pos);
    }
  }
  EXPECT_EQ(tiles, 78u);
  // Positions 152 to 229 are 78 places. With 78 tiles in that range and 78 distinct positions,
  // each place is hit exactly once; a duplicate would shrink the set.
  EXPECT_EQ(positions.size(), 78u);
}

TEST(NotebookMaps, CellsFilesAndRows) {
  const MapPage& a = *mapPage("EMAPA01");
  // The name joins the map's digit and the cell padded to two digits: map 1, cell 40 gives m140,
  // and map 3, cell 1 gives m301.
  EXPECT_EQ(tileFile(a, 40), "Graficos/m140.jpg");
  EXPECT_EQ(tileFile(*mapPage("EMAPA03"), 1), "Graficos/m301.jpg");
  struct Case {
    int cell;
    double x, y, h;
  } cases[] = {{1, 70, 50, 99}, {6, 770, 50, 99}, {19, 70, 350, 99}, {25, 70, 444, 98}, {42, 770, 641, 98}};
  // Cells run six to a row, 140 apart. Cell 19 has 18 before it, so it opens the fourth row at x
  // 70; cell 42 ends the seventh at 70 + 5 * 140 = 770. Rows aren't evenly spaced: the fifth is at
  // 444, not 450, and its tiles are 98 high rather than 99.
  for (const auto& c : cases) {
    EXPECT_EQ(cellCentre(c.cell), (eng::Vec2{c.x, c.y})) << c.cell;
    EXPECT_EQ(tileHeight(c.cell), c.h) << c.cell;
  }
  // Map A leaves cells 6, 12, 37, 38 and 39 empty.
  std::set<int> empty = {6, 12, 37, 38, 39};
  for (const auto& t : a.tiles) EXPECT_FALSE(empty.count(t.cell)) << t.cell;
  // 42 cells less the five empty ones. Together with the loop above and the rising order tested
  // earlier, this means every other cell is filled.
  EXPECT_EQ(a.tiles.size(), 37u);
}

TEST(NotebookMaps, TilesShowForTheVisitedFields) {
  struct Case {
    const char* map;
    std::set<std::string> fields;
    std::vector<int> cells;
  } cases[] = {
      {"EMAPA01", {}, {}},
      {"EMAPA01", {"E01PORTONESV"}, {40}},
      {"EMAPA01", {"E00LEONV", "E01PORTONESV", "E02CASETAV", "E03INTCASETAV", "E04DIARIOV"}, {35, 36, 40, 41, 42}},
      {"EMAPA01", {"E32MAPAV", "E38JARDINESV"}, {1}},                     // another map's field shows nothing here
      {"EMAPA02", {"E38JARDINESV", "E58PVINOSBV", "E55DIARIOBV"}, {39}},  // no map reads these two
      {"EMAPA02", {"E58PVINOSAV"}, {26}},
      {"EMAPA03", {"E61PORTONCV", "E62PANELPCV", "E78LAB4AV"}, {1, 40, 41}},
  };
  // The expected cells must be listed in ascending order, whatever the order of the fields, since
  // the vectors are compared element by element.
  for (const auto& c : cases) EXPECT_EQ(cellsOf(shownTiles(*mapPage(c.map), visited(c.fields))), c.cells) << c.map;
}

TEST(NotebookMaps, TheMarkerSitsOnTheCurrentScenesTileOrAway) {
  struct Case {
    const char* escena;
    eng::Vec2 a, b, c;  // marker centre on maps A, B, C
  } cases[] = {
      {"E01PORTONES", {490, 641}, kMarkerAway, kMarkerAway},
      {"E32MAPA", {70, 50}, kMarkerAway, kMarkerAway},  // outside the start window
      {"E38JARDINES", kMarkerAway, {350, 641}, kMarkerAway},
      {"E58PVINOSA", kMarkerAway, {210, 444}, kMarkerAway},
      {"E61PORTONC", kMarkerAway, kMarkerAway, {490, 641}},
      {"E78LAB4A", kMarkerAway, kMarkerAway, {70, 50}},
      {"E36MAPA", kMarkerAway, kMarkerAway, kMarkerAway},
      {"E55DIARIOB", kMarkerAway, kMarkerAway, kMarkerAway},
      {"E58PVINOSB", kMarkerAway, kMarkerAway, kMarkerAway},
      {"E67DIARIOC", kMarkerAway, kMarkerAway, kMarkerAway},
      {"E75LAB1", kMarkerAway, kMarkerAway, kMarkerAway},
      {"E76LAB2B", kMarkerAway, kMarkerAway, kMarkerAway},
      {"E77LAB3B", kMarkerAway, kMarkerAway, kMarkerAway},
      {"E78LAB4B", kMarkerAway, kMarkerAway, kMarkerAway},
      {"E79MAQUINA", kMarkerAway, kMarkerAway, kMarkerAway},
      {"E80BOTONES", kMarkerAway, kMarkerAway, kMarkerAway},
      {"EINTRO", kMarkerAway, kMarkerAway, kMarkerAway},
  };
  // Each scene is tried on all three maps, so one with a tile must also be away on the other two.
  // E01PORTONES is in cell 40: 39 = 6 * 6 + 3, hence the seventh row at 641 and x = 70 + 3 * 140 =
  // 490.
  for (const auto& c : cases) {
    EXPECT_EQ(markerCentre(*mapPage("EMAPA01"), c.escena), c.a) << c.escena;
    EXPECT_EQ(markerCentre(*mapPage("EMAPA02"), c.escena), c.b) << c.escena;
    EXPECT_EQ(markerCentre(*mapPage("EMAPA03"), c.escena), c.c) << c.escena;
  }
}

TEST(NotebookMaps, MapAIsAlwaysOpenAndTheOthersOnceTheirAreaIsReached) {
  struct Case {
    std::set<std::string> fields;
    bool a, b, c;
  } cases[] = {
      {{}, true, false, false},
      {{"E01PORTONESV", "E22COCINAV", "E37PAJAROSV"}, true, false, false},  // the birds' corner is not the hub
      {{"E38JARDINESV"}, true, true, false},
      {{"E38JARDINESV", "E61PORTONCV"}, true, true, true},
      {{"E61PORTONCV"}, true, false, true},
  };
  // Maps B and C open independently: the last case opens C while B stays shut.
  for (const auto& c : cases) {
    auto f = visited(c.fields);
    EXPECT_EQ(mapOpen(*mapPage("EMAPA01"), f), c.a);
    EXPECT_EQ(mapOpen(*mapPage("EMAPA02"), f), c.b);
    EXPECT_EQ(mapOpen(*mapPage("EMAPA03"), f), c.c);
  }
}

// The area label each tile's picture carries is its scene's area code, on its own map.
TEST(NotebookMaps, EveryTileCarriesTheAreaLabelOfItsPlace) {
  for (const auto& map : mapPages())
    for (const auto& t : map.tiles) {
      std::string code = game::areaCode(t.scene);
      // Stops here on an empty code, which would otherwise match the empty label of a missing
      // picture below.
      ASSERT_FALSE(code.empty()) << t.scene;
      EXPECT_EQ(code[0], map.letter) << t.scene;
      EXPECT_EQ(drawnLabel(map, t), code) << tileFile(map, t.cell);
    }
}

// A player reading a hint must find the place it names on a map.
TEST(NotebookMaps, EveryAreaAHintNamesIsOnATile) {
  // The group captures the code without its brackets, so "(B12)" yields "B12".
  const std::regex label(R"(\(([ABC]\d+)\))");
  int labels = 0;
  for (const auto& page : hintPages())
    for (int i = 1; i <= page.count; ++i)
      for (const char* lang : {"es", "en"}) {
        // Must be a named variable: the regex iterators point into this string while the loop
        // runs.
        std::string text = game::tableText(hintKey(page, i), lang);
        ASSERT_FALSE(text.empty()) << hintKey(page, i);
        for (auto m = std::sregex_iterator(text.begin(), text.end(), label); m != std::sregex_iterator(); ++m) {
          ++labels;
          std::string code = (*m)[1];
          auto place = placeOf(game::sceneOfArea(code));
          // Fatal, because the next line dereferences the place.
          ASSERT_TRUE(place.has_value()) << code << " in " << hintKey(page, i);
          EXPECT_EQ(drawnLabel(*place->map, *place->tile), code) << hintKey(page, i);
        }
      }
  // Guards against an empty pass: if the pattern stopped matching, the loops above would check
  // nothing. The count covers both languages.
  EXPECT_GT(labels, 100);
}

TEST(NotebookClues, FourPagesTurnThroughEightSlots) {
  ASSERT_EQ(cluePages().size(), 4u);
  std::set<std::string> fields;
  for (size_t i = 0; i < cluePages().size(); ++i) {
    const CluePage& p = cluePages()[i];
    fields.insert(p.left.field);
    fields.insert(p.right.field);
    EXPECT_EQ(std::string(p.left.picture), "Graficos/" + std::string(p.left.field) + ".jpg");
    EXPECT_EQ(std::string(p.right.picture), "Graficos/" + std::string(p.right.field) + ".jpg");
    EXPECT_EQ(p.previous == nullptr, i == 0);
    EXPECT_EQ(p.next == nullptr, i == 3);
    if (p.next) {
      // Links must agree both ways, so turning on and then back returns to the same page.
      EXPECT_EQ(std::string(cluePage(p.next)->previous), p.screen);
    }
  }
  // Four pages give at most eight distinct fields, and these are eight positions, so no field may
  // fill two slots.
  for (int pos = 232; pos <= 239; ++pos) EXPECT_TRUE(fields.count(std::string(game::savedField(pos).name)));
}

TEST(NotebookHints, PagesKeysSuffixesAndHeights) {
  struct Case {
    const char* page;
    int i;
    const char* key;
    const char* suffix;
    double y;
  } cases[] = {
      {"EPISTAS01", 1, "pista1", " A-1", 50},      {"EPISTAS01", 9, "pista9", " A-9", 1010},
      {"EPISTAS02", 1, "pista11", " B-1", 50},     {"EPISTAS02", 3, "pista13", " B-3", 290},
      {"EPISTAS02", 9, "pista19", " B-9", 1010},   {"EPISTAS03", 1, "pista22", " C-1", 50},
      {"EPISTAS03", 10, "pista31", " C-10", 1130},
  };
  // Keys run on from page to page while suffixes restart at 1: B-1 is pista11 and C-1 is pista22.
  // Hints are 120 apart from 50, so the ninth is at 50 + 8 * 120 = 1010.
  for (const auto& c : cases) {
    const HintPage& p = *hintPage(c.page);
    EXPECT_EQ(hintKey(p, c.i), c.key);
    EXPECT_EQ(hintSuffix(p, c.i), c.suffix);
    EXPECT_EQ(hintY(c.i), c.y);
  }
  EXPECT_EQ(hintPage("EPISTAS03")->count, 10);
}

// Taps on one cover in turn: it acts only at rest, so a tap during a slide
// changes nothing.
TEST(NotebookHints, ACoverAnswersTapsOnlyAtRest) {
  struct Case {
    double x;
    CoverTap tap;
  } cases[] = {
      {kCoverClosedX, CoverTap::Open}, {kCoverClosedX - 0.5, CoverTap::Nothing},  // opening
      {50, CoverTap::Nothing},         {kCoverOpenX + 0.5, CoverTap::Nothing},
      {kCoverOpenX, CoverTap::Close},  {kCoverClosedX - kCoverSlide, CoverTap::Close},
  };
  // Half a point off either end already counts as moving. The last case reaches the open position
  // by subtracting the slide from the closed one, so a finished slide must land on a position that
  // answers taps.
  for (const auto& c : cases) EXPECT_EQ(coverTap(c.x), c.tap) << c.x;
}

}  // namespace
