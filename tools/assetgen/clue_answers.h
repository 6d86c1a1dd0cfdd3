#pragma once

// The answers that the clue pictures show, written once for their drawers;
// a test holds them against the puzzles that take them.

#include <array>
#include <string_view>

namespace assetgen {

// The old computer's help screen: the private line's number.
inline constexpr std::string_view kPhotoTelephoneNumber = "716293740";
// The projected film: the dining-room safe's code, one digit a frame.
inline constexpr std::string_view kPhotoFilmDigits = "5917";

// The guard's drawing of the five ages, left to right: the portraits' order.
inline constexpr std::array<std::string_view, 5> kAgesInOrder{"baby", "girl", "woman", "man", "old"};

// A cheerleader's pose, left and right as the picture shows them.
struct CheerPose {
  bool leftArmUp, rightArmUp, leftLegUp, rightLegUp;
};
// The three captains of the team photo, 1 to 3 from the left, each in the
// pose that opens the attic lock's bolt of her number.
inline constexpr std::array<CheerPose, 3> kCheerPoses{{
    {false, true, false, false},  // 1: the right arm up, the rest down
    {true, false, false, true},   // 2: the left arm up, the right leg up
    {true, true, true, true},     // 3: everything up, jumping
}};

// The destinations list, in order: each place and its cell on the wall map.
struct Destination {
  const char* name;
  const char* cell;  // column letter and row number
};
inline constexpr std::array<Destination, 4> kDestinations{
    {{"Giza", "C4"}, {"Stonehenge", "C2"}, {"Lhasa", "F2"}, {"Angkor", "F4"}}};

// The storehouse padlock's strips: ten symbols, one every 46 points from
// 23; the padlock reads the one under its red marks. The bottle's message
// names three of them, top strip to bottom.
inline constexpr double kStripFirstSymbol = 23;
inline constexpr double kStripSymbolStep = 46;
inline constexpr double kPadlockReadX = 219.5;
inline constexpr int kStripMoon = 4;
inline constexpr int kStripKey = 6;
inline constexpr int kStripStar = 8;
inline constexpr std::array<int, 3> kBottleSymbols{kStripMoon, kStripKey, kStripStar};

// The second safe's dials, top, lower left, lower right, in degrees
// clockwise from up: the arrows painted on the bedroom mechanism's inner
// disc, middle ring and outer ring, which the solved mechanism's photo
// shows together.
inline constexpr std::array<double, 3> kDialArrows{90, 270, 315};

// Where the treasure map's red cross stands from the fountain's centre, in
// the close-up's and in the clue photo's own units: x to the right, y down
// the map, away from the manor, so toward the fountain's front.
struct Offset {
  double x, y;
};
inline constexpr Offset kMapGoldFromFountain{-46, 46};
inline constexpr Offset kPhotoGoldFromFountain{-52, 48};

// The electrical board's circuit tiles: the edges that each tile's copper
// track joins as drawn, before any turn, one bit an edge.
inline constexpr int kEdgeTop = 1, kEdgeRight = 2, kEdgeBottom = 4, kEdgeLeft = 8;
inline constexpr int kCornerTrack = kEdgeTop | kEdgeRight;
inline constexpr int kTeeTrack = kEdgeLeft | kEdgeTop | kEdgeBottom;
inline constexpr int kStraightTrack = kEdgeLeft | kEdgeRight;
// The board's wires, as its picture draws them: lamp k (1 to 6) feeds the
// top edge of tile k, and circuits 1 to 3 end at one tile edge each: under
// tile 2, right of tile 12, and at the power inlet above tile 9.
struct TileEdge {
  int tile, edge;
};
inline constexpr std::array<TileEdge, 3> kCircuitEnds{{{2, kEdgeBottom}, {12, kEdgeRight}, {9, kEdgeTop}}};

}  // namespace assetgen
