#pragma once

// The electrical board's rules: twelve tiles that turn a quarter turn at a
// time, and three circuits that are closed when each of their tiles stands
// at an angle it accepts. Only angles are compared; the tracks drawn on the
// tiles are the player's guide, not the test. Kept apart from the screen so
// that the rules can be tested on their own.

#include <array>

namespace act3 {

inline constexpr int kCircuitTiles = 12;
inline constexpr int kCircuits = 3;

// Degrees clockwise from the picture as drawn: 90, 180, 270 or 360 (the
// picture as drawn); a tile never reads 0.
using TileAngles = std::array<int, kCircuitTiles>;

// One quarter turn clockwise: 360 goes to 90, any other angle grows by 90.
int turnedTile(int angle);

// The angles the tiles start at on every visit (tile 1 first).
TileAngles startAngles();

// The circuit (1 to 3) that a tile (1 to 12) belongs to.
int circuitOf(int tile);

// Whether a tile (1 to 12) at `angle` stands as its circuit needs it.
bool tileAccepts(int tile, int angle);

// Whether every tile of the circuit (1 to 3) stands at an accepted angle.
bool circuitClosed(int circuit, const TileAngles& angles);

}  // namespace act3
