/*
 * Answers the notebook screens' questions from fixed tables: a screen finds its page row by name,
 * then hands that row back to helpers that work out file names, text keys, positions and what
 * shows. The tables are static, so pointers into them stay valid for the whole run. Progress is
 * not kept here but asked through the caller's FieldTest, and a page lookup without a match gives
 * null.
 */
#include "notebook/notebook_rules.h"

#include <cstdio>

#include "core/game_state.h"

namespace notebook {

// The flag is read when the test is called, not when it is made.
FieldTest gameFields() {
  return [](std::string_view field) { return game::flag(game::Field::computed(field)); };
}

// ---- Clue pages ----

namespace {

constexpr CluePage kCluePages[] = {
    {"EGUIA01", {"Graficos/pista1a.jpg", "pista1a"}, {"Graficos/pista1b.jpg", "pista1b"}, nullptr, "EGUIA02"},
    {"EGUIA02", {"Graficos/pista2a.jpg", "pista2a"}, {"Graficos/pista2b.jpg", "pista2b"}, "EGUIA01", "EGUIA03"},
    {"EGUIA03", {"Graficos/pista3a.jpg", "pista3a"}, {"Graficos/pista3b.jpg", "pista3b"}, "EGUIA02", "EGUIA04"},
    {"EGUIA04", {"Graficos/pista4a.jpg", "pista4a"}, {"Graficos/pista4b.jpg", "pista4b"}, "EGUIA03", nullptr},
};

// ---- The one table of which scene has which tile ----

constexpr MapTile kMapA[] = {
    {1, "E32MAPA"},          {2, "E33COORDENADAS"},  {3, "E35OSPREL"},    {4, "E27PORRISTAS"},
    {5, "E26PUZZLE"},        {7, "E17COMPUTADORA"},  {8, "E34CUARTOS"},   {9, "E30AZOTEA"},
    {10, "E26HABITACIONI"},  {11, "E25HABITACIOND"}, {13, "E16LIBRERO"},  {14, "E31ESTUDIO"},
    {15, "E24HABITACIONES"}, {16, "E28HABITACIONP"}, {17, "E29BANO"},     {18, "E09PANEL"},
    {19, "E15RETRATERAS"},   {20, "E12TELEFONO"},    {21, "E08EMBLEMAS"}, {22, "E19FIGURA"},
    {23, "E22COCINA"},       {24, "E23BOTELLA"},     {25, "E14CHIMENEA"}, {26, "E10SALA"},
    {27, "E07VESTIBULO"},    {28, "E18COMEDOR"},     {29, "E20RELOJ"},    {30, "E21CAJAFA"},
    {31, "E11ESCRIBA"},      {32, "E13TAZON"},       {33, "E06PUERTA"},   {34, "E05MANSION"},
    {35, "E02CASETA"},       {36, "E03INTCASETA"},   {40, "E01PORTONES"}, {41, "E00LEON"},
    {42, "E04DIARIO"},
};

constexpr MapTile kMapB[] = {
    {4, "E46BVALOR"},     {9, "E52BCORAJE"},    {10, "E45EVALOR"},  {11, "E48BGRANDEZA"}, {15, "E51ECORAJE"},
    {16, "E44SVALOR"},    {17, "E49EGRANDEZA"}, {19, "E60BOTVINO"}, {21, "E50SCORAJE"},   {22, "E42BELLEZA"},
    {23, "E47SGRANDEZA"}, {25, "E59FVINOS"},    {26, "E58PVINOSA"}, {27, "E40LEONES"},    {28, "E41GRABADO"},
    {31, "E57INTVINOS"},  {32, "E56EVINOS"},    {33, "E39FUENTE"},  {34, "E43CAJAFB"},    {38, "E37PAJAROS"},
    {39, "E38JARDINES"},  {40, "E53BODEGA"},    {41, "E54CANDADO"}, {42, "E55INTBODEGA"},
};

constexpr MapTile kMapC[] = {
    {1, "E78LAB4A"},      {7, "E77LAB3A"},       {10, "E73CNARANJA"},  {13, "E76LAB2A"},    {16, "E72CALDERA"},
    {17, "E74PRESION"},   {21, "E71VESTIDORES"}, {22, "E69MAQUINAS"},  {23, "E70ELEVADOR"}, {28, "E66TUBERIAS"},
    {32, "E68CIRCUITOS"}, {33, "E67CONSERJE"},   {34, "E63COMPLEJOS"}, {35, "E64CTORNO"},   {36, "E65TORNO"},
    {40, "E61PORTONC"},   {41, "E62PANELPC"},
};

// The opening fields must be spelt as visitedField builds them: Map B opens on its own cell 39,
// Map C on its cell 40.
const MapPage kMapPages[] = {
    {"EMAPA01", 1, 'A', nullptr, kMapA},
    {"EMAPA02", 2, 'B', "E38JARDINESV", kMapB},
    {"EMAPA03", 3, 'C', "E61PORTONCV", kMapC},
};

// Rows: centre y and tile height (the spacing is uneven).
constexpr double kRowCentre[7] = {50, 155, 256, 350, 444, 542, 641};
// Tiles of the third and fourth rows overlap by 5: one ends at 256 + 49.5 = 305.5, the next starts
// at 350 - 49.5 = 300.5.
constexpr double kRowHeight[7] = {99, 99, 99, 99, 98, 98, 98};

// The keys run 1 to 9, 11 to 19 and 22 to 31, so a first key can't be derived from the counts
// before it.
constexpr HintPage kHintPages[] = {
    {"EPISTAS01", 'A', 1, 9},
    {"EPISTAS02", 'B', 11, 9},
    {"EPISTAS03", 'C', 22, 10},
};

}  // namespace

std::span<const CluePage> cluePages() { return kCluePages; }

const CluePage* cluePage(std::string_view screen) {
  for (const auto& p : kCluePages)
    if (screen == p.screen) return &p;
  return nullptr;
}

// ---- Maps ----

std::span<const MapPage> mapPages() { return kMapPages; }

const MapPage* mapPage(std::string_view screen) {
  for (const auto& m : kMapPages)
    if (screen == m.screen) return &m;
  return nullptr;
}

// Six cells to a row, counted from 1: cell 40 is row 6, column 3, so x = 420 + 70 = 490 and y =
// 641. A cell above 42 would read past the row tables.
eng::Vec2 cellCentre(int cell) {
  int row = (cell - 1) / 6, column = (cell - 1) % 6;
  return {kCellWidth * column + kCellWidth / 2, kRowCentre[row]};
}

double tileHeight(int cell) { return kRowHeight[(cell - 1) / 6]; }

std::string tileFile(const MapPage& map, int cell) {
  char name[32];
  std::snprintf(name, sizeof name, "Graficos/m%d%02d.jpg", map.digit, cell);
  return name;
}

std::string visitedField(const MapTile& tile) { return std::string(tile.scene) + "V"; }

// The results must point into map.tiles itself: the map screen subtracts tiles.data() from each to
// find its image.
std::vector<const MapTile*> shownTiles(const MapPage& map, const FieldTest& fields) {
  std::vector<const MapTile*> out;
  for (const auto& t : map.tiles)
    if (fields(visitedField(t))) out.push_back(&t);
  return out;
}

const MapTile* markedTile(const MapPage& map, std::string_view escena) {
  for (const auto& t : map.tiles)
    if (escena == t.scene) return &t;
  return nullptr;
}

// The away point hides the whole marker: 20 points scaled by 1.5 and turned 20 degrees reach about
// 19.2 from the centre, short of the map's edge.
eng::Vec2 markerCentre(const MapPage& map, std::string_view escena) {
  const MapTile* t = markedTile(map, escena);
  return t ? cellCentre(t->cell) : kMarkerAway;
}

// The null check comes first because a null name can't become the test's string_view.
bool mapOpen(const MapPage& map, const FieldTest& fields) { return !map.opensWhen || fields(map.opensWhen); }

std::optional<PlaceOnMap> placeOf(std::string_view scene) {
  for (const auto& m : kMapPages)
    if (const MapTile* t = markedTile(m, scene)) return PlaceOnMap{&m, t};
  return std::nullopt;
}

// ---- Hint pages ----

std::span<const HintPage> hintPages() { return kHintPages; }

const HintPage* hintPage(std::string_view screen) {
  for (const auto& p : kHintPages)
    if (screen == p.screen) return &p;
  return nullptr;
}

std::string hintKey(const HintPage& page, int i) { return "pista" + std::to_string(page.firstKey + i - 1); }

std::string hintSuffix(const HintPage& page, int i) { return std::string(" ") + page.letter + "-" + std::to_string(i); }

double hintY(int i) { return 50 + 120.0 * (i - 1); }

// Exact comparison works because 240 - 380 is exactly -140; keep the three cover constants in
// step. Mid-slide, say at x 50, a tap does nothing, so slides can't pile up and shift the cover
// off its rests.
CoverTap coverTap(double coverX) {
  if (coverX == kCoverClosedX) return CoverTap::Open;
  if (coverX == kCoverOpenX) return CoverTap::Close;
  return CoverTap::Nothing;
}

}  // namespace notebook
