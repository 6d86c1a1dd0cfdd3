// The electrical board: the tiles' quarter turns, the circuits judged by
// angles alone, and the screen that lifts cover plates, lights lamps and
// restores the power. The road is played by tests/scripts/act3_power*.txt.

#include <initializer_list>
#include <string>

#include "act3/act3.h"
#include "act3/circuits.h"
#include "core/game_state.h"
#include "tests/unit/act1_fixture.h"

using namespace patterns_testing;
using act3::circuitClosed;
using act3::startAngles;
using act3::TileAngles;
using act3::tileAccepts;
using act3::turnedTile;

namespace {

void turn(TileAngles& angles, int tile, int times = 1) {
  for (int i = 0; i < times; ++i) angles[tile - 1] = turnedTile(angles[tile - 1]);
}

}  // namespace

TEST(CircuitRules, QuarterTurnsCycleWithoutZero) {
  EXPECT_EQ(turnedTile(90), 180);
  EXPECT_EQ(turnedTile(180), 270);
  EXPECT_EQ(turnedTile(270), 360);
  EXPECT_EQ(turnedTile(360), 90);
  // Four turns bring every tile back to its start.
  TileAngles angles = startAngles();
  for (int tile = 1; tile <= act3::kCircuitTiles; ++tile) turn(angles, tile, 4);
  EXPECT_EQ(angles, startAngles());
}

TEST(CircuitRules, EachKindOfTileAcceptsItsOwnAngles) {
  struct Case {
    int tile;
    bool at90, at180, at270, at360;
  } cases[] = {
      {7, false, true, false, true},    // straight: two opposite angles
      {11, false, true, false, true},   // straight of circuit 2
      {6, true, false, false, false},   // the T of circuit 3
      {9, false, false, true, false},   // the corner of circuit 3 at the end
      {5, false, false, false, true},   // the other corner of circuit 3
      {2, false, false, false, true},   // the T of circuit 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tileAccepts(c.tile, 90), c.at90) << c.tile;
    EXPECT_EQ(tileAccepts(c.tile, 180), c.at180) << c.tile;
    EXPECT_EQ(tileAccepts(c.tile, 270), c.at270) << c.tile;
    EXPECT_EQ(tileAccepts(c.tile, 360), c.at360) << c.tile;
  }
}

TEST(CircuitRules, TheClosingTurnsCloseAllThreeAndNoneIsClosedAtTheStart) {
  TileAngles angles = startAngles();
  for (int circuit = 1; circuit <= 3; ++circuit) EXPECT_FALSE(circuitClosed(circuit, angles)) << circuit;
  for (int tile : {1, 2, 3, 4, 5, 10}) turn(angles, tile, 3);
  turn(angles, 9, 2);
  turn(angles, 11);
  turn(angles, 12);
  for (int circuit = 1; circuit <= 3; ++circuit) EXPECT_TRUE(circuitClosed(circuit, angles)) << circuit;
  // A turn on a closed circuit always opens it.
  for (int tile = 1; tile <= act3::kCircuitTiles; ++tile) {
    TileAngles once = angles;
    turn(once, tile);
    EXPECT_FALSE(circuitClosed(act3::circuitOf(tile), once)) << tile;
  }
}

TEST(CircuitRules, CircuitThreeClosesFromTwoTilesAndTile8NeedsTwoMoreTurnsOnceMoved) {
  TileAngles angles = startAngles();
  turn(angles, 5, 3);
  turn(angles, 9, 2);
  EXPECT_TRUE(circuitClosed(3, angles));  // tiles 6, 7 and 8 start where they must
  turn(angles, 8);                        // the touch that lifts cover plate 6: 180 to 270
  EXPECT_FALSE(circuitClosed(3, angles));
  turn(angles, 8);  // 270 to 360
  EXPECT_TRUE(circuitClosed(3, angles));
}

namespace {

struct Act3Circuits : Act1Scenes {
  void SetUp() override {
    Act1Scenes::SetUp();
    sounds({"Audio/ccaballero.wav", "Audio/rotar.wav", "Audio/cbateria.wav"});
    elsewhere("E67CONSERJE");
  }
  // A touch at a tile's centre, through whatever lies over it.
  void touchTile(int tile, int times = 1) {
    eng::Node* t = find("tile-" + std::to_string(tile));
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < times; ++i) touch(t->x + 25.5, t->y + 25.5);
    wait(250);
  }
  double rotation(int tile) { return find("tile-" + std::to_string(tile))->rotation; }
  std::string lit() {
    std::string on;
    for (int lamp = 1; lamp <= 6; ++lamp)
      if (alpha("lamp-" + std::to_string(lamp)) == 1) on += std::to_string(lamp);
    return on;
  }
};

}  // namespace

TEST_F(Act3Circuits, TouchOnACoveredTileLiftsThePlateAndTurnsTheTile) {
  enter("E68CIRCUITOS");
  EXPECT_EQ(game::num("E68CIRCUITOSV"), 1);
  touchTile(8);
  EXPECT_DOUBLE_EQ(alpha("cover-plate-6"), 0);
  EXPECT_DOUBLE_EQ(rotation(8), 270);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 1);
  EXPECT_EQ(plays("Audio/rotar.wav"), 1);
  // Cover plate 9 reaches past tile 9: a touch there only lifts the plate.
  touch(472, 118);
  wait(250);
  EXPECT_DOUBLE_EQ(alpha("cover-plate-9"), 0);
  EXPECT_DOUBLE_EQ(rotation(9), 90);
  EXPECT_EQ(plays("Audio/rotar.wav"), 1);
}

TEST_F(Act3Circuits, LampsFollowTheirCircuitAndTheLastCircuitRestoresThePower) {
  enter("E68CIRCUITOS");
  touchTile(5, 3);
  touchTile(9, 2);
  EXPECT_EQ(lit(), "56");
  EXPECT_EQ(plays("Audio/cbateria.wav"), 1);
  touchTile(8);  // opens circuit 3 again
  EXPECT_EQ(lit(), "");
  touchTile(8);
  EXPECT_EQ(lit(), "56");
  EXPECT_EQ(plays("Audio/cbateria.wav"), 2);
  touchTile(1, 3);
  touchTile(2, 3);
  touchTile(3, 3);
  touchTile(4, 3);
  touchTile(10, 3);
  touchTile(11);
  EXPECT_EQ(lit(), "1256");
  EXPECT_EQ(game::num("cactivada"), 0);
  touchTile(12);
  EXPECT_EQ(lit(), "123456");
  EXPECT_EQ(game::num("cactivada"), 1);
  EXPECT_DOUBLE_EQ(alpha("power-restored-line-1"), 1);
  // Opening a circuit afterwards puts its lamps out; the power stays on.
  wait(4000);
  touchTile(2);
  EXPECT_EQ(lit(), "3456");
  EXPECT_EQ(game::num("cactivada"), 1);
}

TEST_F(Act3Circuits, LeavingUnfinishedStartsTheBoardAfreshAndAFinishedBoardTakesNoTouch) {
  enter("E68CIRCUITOS");
  touchTile(5, 3);
  touchTile(9, 2);
  tap("back-arrow");
  EXPECT_EQ(shown(), "E67CONSERJE");
  wait(700);
  enter("E68CIRCUITOS");
  EXPECT_DOUBLE_EQ(alpha("cover-plate-4"), 1);
  EXPECT_DOUBLE_EQ(rotation(5), 90);
  EXPECT_EQ(lit(), "");

  loaded("cactivada", "1");
  enter("E68CIRCUITOS");
  wait(300);
  EXPECT_DOUBLE_EQ(alpha("nothing-to-do-line-1"), 1);
  g.audio().clearCalls();
  touchTile(5);
  EXPECT_DOUBLE_EQ(alpha("cover-plate-4"), 1);
  EXPECT_DOUBLE_EQ(rotation(5), 90);
  EXPECT_EQ(plays("Audio/rotar.wav") + plays("Audio/ccaballero.wav"), 0);
  EXPECT_EQ(lit(), "");
}
