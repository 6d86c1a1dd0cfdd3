#pragma once

// The notebook's rules, apart from its screens: which clue page holds which
// photo, which cell of which map stands for which scene, where a map puts
// its marker, which maps are open, and how a hint's cover answers a tap.
// They read the game state only through the `FieldTest` they are given, so
// that the tables can be checked without a running game.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace notebook {

// Whether a game-state field holds 1 (converted first: after a load it is text).
using FieldTest = std::function<bool(std::string_view field)>;
// The live game state's test (`game::flag`).
FieldTest gameFields();

// ---- Clue pages ----

struct ClueSlot {
  const char* picture;  // "Graficos/pista1a.jpg"
  const char* field;    // `pista1a`
};

struct CluePage {
  const char* screen;  // "EGUIA01"
  ClueSlot left, right;
  const char* previous;  // the page a turn back leads to, or null
  const char* next;      // the page a turn on leads to, or null
};

std::span<const CluePage> cluePages();
const CluePage* cluePage(std::string_view screen);

// ---- Maps ----

struct MapTile {
  int cell;           // 1 (top left) to 42 (bottom right), row by row
  const char* scene;  // the scene the tile stands for; its visited field is scene + "V"
};

struct MapPage {
  const char* screen;              // "EMAPA01"
  int digit;                       // 1, 2, 3: the digit of its tile files
  char letter;                     // 'A', 'B', 'C': the letter of its area labels
  const char* opensWhen;           // the visited field that opens it, or null (always open)
  std::span<const MapTile> tiles;  // in cell order
};

inline constexpr double kMapWidth = 840, kMapHeight = 690;
// The maps' one base picture, the largest of the notebook.
inline constexpr const char* kMapPicture = "Graficos/fmapa.jpg";
inline constexpr double kCellWidth = 140;
// The map's start offset in its scroll view: the bottom of the map, a little
// short of its right edge.
inline constexpr eng::Vec2 kMapStartOffset{-270, -370};
// The marker's place when the current scene has no tile on the map.
inline constexpr eng::Vec2 kMarkerAway{-20, -20};

std::span<const MapPage> mapPages();
const MapPage* mapPage(std::string_view screen);

// A cell's centre on the map and its tile's height (rows are unevenly spaced).
eng::Vec2 cellCentre(int cell);
double tileHeight(int cell);
// "Graficos/m140.jpg": cell 40 of Map A.
std::string tileFile(const MapPage& map, int cell);
std::string visitedField(const MapTile& tile);

// The tiles that show: those whose visited field is 1, in the map's order.
std::vector<const MapTile*> shownTiles(const MapPage& map, const FieldTest& fields);
// The tile that carries the marker for the scene named by `escena`, if any.
const MapTile* markedTile(const MapPage& map, std::string_view escena);
// The marker's centre on the map: on the marked tile, or away off the map.
eng::Vec2 markerCentre(const MapPage& map, std::string_view escena);
// Whether a map's button opens it (else it shows the notice).
bool mapOpen(const MapPage& map, const FieldTest& fields);
// The map page and tile of a scene, on whichever map has it.
struct PlaceOnMap {
  const MapPage* map;
  const MapTile* tile;
};
std::optional<PlaceOnMap> placeOf(std::string_view scene);

// ---- Hint pages ----

struct HintPage {
  const char* screen;  // "EPISTAS01"
  char letter;         // 'A'
  int firstKey;        // pista1: the text key of its first hint
  int count;           // hints on the page
};

std::span<const HintPage> hintPages();
const HintPage* hintPage(std::string_view screen);
// Hint i (1-based): its text key ("pista11") and cover suffix (" B-1").
std::string hintKey(const HintPage& page, int i);
std::string hintSuffix(const HintPage& page, int i);
// Its height in the list's content: 50 + 120 (i - 1).
double hintY(int i);

// Where a cover rests: closed at x 240, open (slid aside) at x -140.
inline constexpr double kCoverClosedX = 240, kCoverOpenX = -140;
inline constexpr double kCoverSlide = 380;  // points the cover and its label travel
inline constexpr double kCoverSlideMs = 500;
inline constexpr double kCoveredTextAlpha = 0.3;

enum class CoverTap { Open, Close, Nothing };
// What a tap on a cover does, by where its centre is: it acts only at rest.
CoverTap coverTap(double coverX);

}  // namespace notebook
