// The complex's hub, workshop and lathe: the arrival shown once, the
// janitor's door shut on every entry, the lathe's mount refusing any item
// but the red valve, its run (the shake, once per visit) and the repaired
// valve. The road is played by tests/scripts/act3_workshop*.txt.

#include <algorithm>
#include <string>

#include "act3/act3.h"
#include "core/game_state.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;

namespace {

struct Act3Workshop : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const char* wav : {"Audio/sportonc.wav", "Audio/pmetalc.wav", "Audio/spasosm.wav", "Audio/ccaballero.wav",
                            "Audio/apagada.wav", "Audio/torno.wav"})
      game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
    elsewhere("E67CONSERJE");
  }
  void loaded(const char* field, const char* value) { game::state().setValue(field, game::Value::text(value)); }
  eng::Node* valve() { return find("valve"); }
};

}  // namespace

TEST_F(Act3Workshop, HubShowsItsArrivalOnceAndItsDoorNeedsTwoTouchesOnEveryEntry) {
  enter("E63COMPLEJOS");
  EXPECT_EQ(plays("Audio/sportonc.wav"), 1);
  EXPECT_EQ(game::num("mcomplejo"), 1);
  EXPECT_EQ(find("back-arrow"), nullptr);
  tap("janitor-door");
  EXPECT_EQ(plays("Audio/pmetalc.wav"), 1);
  EXPECT_EQ(shown(), "E63COMPLEJOS");
  wait(250);
  tap("janitor-door-open");
  EXPECT_EQ(shown(), "E67CONSERJE");
  wait(600);
  // A later entry, as a save line holds the field: silent, the door shut.
  loaded("mcomplejo", "1");
  g.audio().clearCalls();
  enter("E63COMPLEJOS");
  EXPECT_EQ(plays("Audio/sportonc.wav"), 0);
  EXPECT_DOUBLE_EQ(find("janitor-door-open")->alpha, 0);
  EXPECT_DOUBLE_EQ(find("arrival-band")->alpha, 0);
}

TEST_F(Act3Workshop, LatheMountRefusesAnyOtherItem) {
  enter("E65TORNO");
  EXPECT_DOUBLE_EQ(valve()->alpha, 0);
  // Another item: the lathe remark, nothing mounted, the item kept.
  select("barra");
  tap("valve-mount");
  wait(200);
  EXPECT_EQ(game::num("valvulact"), 0);
  EXPECT_TRUE(g.inv().selected("barra"));
  EXPECT_NEAR(find("lathe-remark-line-1")->alpha, 1, 0.01);
}

TEST_F(Act3Workshop, MountedValveAsksForARunAndTheSwitchForPower) {
  enter("E65TORNO");
  select("valvula");
  tap("valve-mount");
  EXPECT_EQ(game::num("valvulact"), 1);
  EXPECT_EQ(game::num("valvulaei"), 0);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 1);
  wait(250);
  EXPECT_DOUBLE_EQ(valve()->alpha, 1);
  // Mounted but not run: the valve asks for the run, the switch for power.
  tap("valve");
  EXPECT_EQ(game::num("valvulartomada"), 0);
  wait(3600);
  tap("switch");
  EXPECT_EQ(plays("Audio/apagada.wav"), 1);
  EXPECT_EQ(game::num("vreparada"), 0);
}

TEST_F(Act3Workshop, LatheRunsOncePerVisitShakingTheValveAndRepairsIt) {
  loaded("valvulact", "1");
  loaded("cactivada", "1");
  enter("E65TORNO");
  g.audio().clearCalls();
  tap("switch");  // at t = 0; the tap's frame runs 20 ms
  EXPECT_EQ(plays("Audio/torno.wav"), 1);
  EXPECT_EQ(game::num("vreparada"), 1);
  // Seventeen moves of 100 ms between 198 and 192, then back to 195.
  double low = 195, high = 195;
  int turns = 0;
  double last = 195, direction = 0;
  for (int t = 0; t < 200; ++t) {
    wait(10);
    double x = valve()->x;
    low = std::min(low, x);
    high = std::max(high, x);
    if (x != last) {
      double d = x > last ? 1 : -1;
      if (d != direction) ++turns;
      direction = d;
      last = x;
    }
  }
  EXPECT_NEAR(high, 198, 0.5);
  EXPECT_NEAR(low, 192, 0.5);
  EXPECT_EQ(turns, 18);  // right, then left and right 17 times in all, and home
  EXPECT_DOUBLE_EQ(valve()->x, 195);
  // The switch is dead for the rest of the visit.
  tap("switch");
  EXPECT_EQ(plays("Audio/torno.wav"), 1);
  tap("valve");
  EXPECT_EQ(game::num("valvulartomada"), 1);
  EXPECT_EQ(game::num("valvularei"), 1);
  EXPECT_TRUE(g.inv().isOpen());
  // A later visit: an empty lathe, and the switch runs the lathe again.
  wait(700);
  enter("E65TORNO");
  EXPECT_FALSE(valve()->visible);
  tap("switch");
  EXPECT_EQ(plays("Audio/torno.wav"), 2);
}
