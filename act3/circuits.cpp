#include "act3/circuits.h"

namespace act3 {

namespace {

// A corner or T piece closes at one angle, a straight piece at two
// opposite ones (0: no second angle).
struct TileRule {
  int start;
  int circuit;
  int accepted;
  int alsoAccepted;
};

constexpr std::array<TileRule, kCircuitTiles> kRules{{
    {90, 1, 360, 0},     // 1, corner
    {90, 1, 360, 0},     // 2, T
    {90, 2, 360, 0},     // 3, corner
    {90, 2, 360, 0},     // 4, T
    {90, 3, 360, 0},     // 5, corner
    {90, 3, 90, 0},      // 6, T
    {180, 3, 180, 360},  // 7, straight
    {180, 3, 180, 360},  // 8, straight
    {90, 3, 270, 0},     // 9, corner
    {90, 2, 360, 0},     // 10, corner
    {90, 2, 180, 360},   // 11, straight
    {90, 2, 180, 360},   // 12, straight
}};

const TileRule* rule(int tile) { return tile >= 1 && tile <= kCircuitTiles ? &kRules[tile - 1] : nullptr; }

}  // namespace

int turnedTile(int angle) { return angle >= 360 ? 90 : angle + 90; }

TileAngles startAngles() {
  TileAngles angles{};
  for (int i = 0; i < kCircuitTiles; ++i) angles[i] = kRules[i].start;
  return angles;
}

int circuitOf(int tile) {
  const TileRule* r = rule(tile);
  return r ? r->circuit : 0;
}

bool tileAccepts(int tile, int angle) {
  const TileRule* r = rule(tile);
  return r && (angle == r->accepted || (r->alsoAccepted != 0 && angle == r->alsoAccepted));
}

bool circuitClosed(int circuit, const TileAngles& angles) {
  bool any = false;
  for (int tile = 1; tile <= kCircuitTiles; ++tile) {
    if (circuitOf(tile) != circuit) continue;
    any = true;
    if (!tileAccepts(tile, angles[tile - 1])) return false;
  }
  return any;
}

}  // namespace act3
