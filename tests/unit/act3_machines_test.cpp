// The machine hall and the service elevator: the ride's arrival that a
// leave before the cage arrives cancels, whichever way the player leaves;
// the machine hall's back arrow, which lies over the changing-room door and
// keeps the touch that asks for a change; the forklift's drive. The road is
// played by tests/scripts/act3_machines*.txt.

#include <string>

#include "act3/act3.h"
#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;

namespace {

struct Act3Machines : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const char* wav : {"Audio/sportonc.wav", "Audio/stabla.wav", "Audio/pmetalc.wav", "Audio/Sllavin.wav",
                            "Audio/smcargas.wav", "Audio/engine.wav", "Audio/noarranca.wav"})
      game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
    elsewhere("E66TUBERIAS");
  }
  eng::Audio& audio() { return g.engine().audio(); }
};

}  // namespace

TEST_F(Act3Machines, RideArrivesOnceAfter3500MsWithTheTrayAsItWas) {
  enter("E70ELEVADOR");
  g.inv().abrirmanual();
  wait(250);
  tap("cage");
  wait(1000);
  tap("cage");  // rising: nothing more
  EXPECT_EQ(plays("Audio/sportonc.wav"), 1);
  wait(2200);
  EXPECT_EQ(shown(), "E70ELEVADOR");
  EXPECT_EQ(game::num("elevadora"), 0);
  wait(400);
  EXPECT_EQ(shown(), "E07VESTIBULO");
  EXPECT_EQ(game::num("elevadora"), 1);
  EXPECT_EQ(game::num("animare"), 0);  // the hall has played the rise
  EXPECT_TRUE(g.inv().isOpen());
  wait(4000);
  EXPECT_EQ(shown(), "E07VESTIBULO");
  EXPECT_EQ(plays("Audio/sportonc.wav"), 1);
}

// However the player leaves while the cage rises, the arrival goes with
// the screen: nothing is set and the screen left to stays.
TEST_F(Act3Machines, LeavingDuringTheRideCancelsTheArrival) {
  struct Case {
    const char* way;
    double leaveAtMs;
    double x, y;  // the touch that leaves
    const char* lands;
  } cases[] = {
      {"back arrow early", 500, 59, 229, "E69MAQUINAS"},
      {"back arrow as the cage arrives", 3400, 59, 229, "E69MAQUINAS"},
      {"notebook button", 2000, 40, 30, "E000INDICE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    game::set("elevadora", 0);
    game::set("animare", 0);
    enter("E70ELEVADOR");
    tap("cage");
    wait(c.leaveAtMs - 20);
    tap(c.x, c.y);
    wait(6000);
    EXPECT_EQ(shown(), c.lands);
    EXPECT_EQ(game::num("elevadora"), 0);
    EXPECT_EQ(game::num("animare"), 0);
  }
}

TEST_F(Act3Machines, BackArrowOverTheChangingRoomDoorKeepsTheTouch) {
  game::set("tablac", 1);
  enter("E69MAQUINAS");
  ASSERT_NE(find("changing-room-door"), nullptr);
  tap(70, 240);  // on the arrow and on the door below it
  EXPECT_EQ(shown(), "E66TUBERIAS");
  EXPECT_EQ(plays("Audio/pmetalc.wav"), 0);
}

TEST_F(Act3Machines, ForkliftDrivesOffAfter600MsAndTheDoorOpensAtOnce) {
  enter("E69MAQUINAS");
  tap("forklift");  // no fuel: the long remark
  EXPECT_EQ(plays("Audio/noarranca.wav"), 1);
  wait(300);
  EXPECT_DOUBLE_EQ(find("forklift-remark-line-1")->alpha, 1);
  tap("plank");  // another remark clears it at once
  EXPECT_DOUBLE_EQ(find("forklift-remark-line-1")->alpha, 0);
  wait(3000);

  select("gas");
  const double before = g.engine().now();
  tap("forklift");  // its touch ends between these two times
  const double after = g.engine().now();
  EXPECT_EQ(game::num("mcargasm"), 1);
  EXPECT_EQ(game::num("gasei"), 0);
  EXPECT_EQ(plays("Audio/engine.wav"), 1);
  tap("exit-door");  // at once, the forklift still there
  EXPECT_EQ(plays("Audio/pmetalc.wav"), 1);
  wait(before + 590 - g.engine().now());
  EXPECT_DOUBLE_EQ(find("forklift")->x, 368);
  EXPECT_FALSE(audio().isPlaying(11));
  wait(after + 620 - g.engine().now());
  EXPECT_EQ(audio().playingFile(11), "Audio/smcargas.wav");
  EXPECT_GT(find("forklift")->x, 368);
  wait(3000);
  EXPECT_DOUBLE_EQ(find("forklift")->x, 500);
  EXPECT_DOUBLE_EQ(find("forklift")->y, 169);
  tap("exit-door-open");
  wait(20);
  EXPECT_EQ(shown(), "E70ELEVADOR");
}
