// The boiler: the pressure gauge's valve rules, the gauge screen that makes
// the temperature safe, the boiler room's fire in its three faces and the
// orange box. The road is played by tests/scripts/act3_power*.txt.

#include <initializer_list>
#include <vector>

#include "act3/act3.h"
#include "act3/pressure.h"
#include "core/game_state.h"
#include "core/shared.h"
#include "engine/particles/particles.h"
#include "tests/unit/act1_fixture.h"

using namespace patterns_testing;
using act3::Gauge;
using act3::Turn;
using act3::turnValve;
using act3::Valve;

namespace {

// Starting from 28, a left turn takes 4.5 off the needle, a bottom turn adds 4.5 and a right turn
// takes off 18, so every expected angle in these tests is a sum of those steps.
constexpr Valve L = Valve::Left, B = Valve::Bottom, R = Valve::Right;

// One touch and the gauge as it stands afterwards. A failing fourth turn is written with its reset
// already done, as 28 and 0, not with the angle it reached.
struct Step {
  Valve valve;
  Turn turn;
  double needle;  // after the touch
  int turns;
};

}  // namespace

// The verdict falls on the fourth counted turn. A refused touch changes neither needle nor count:
// after two bottom turns the needle is at 37, a third would make it 41.5 and is refused, so two
// more turns are still needed before the attempt is judged.
TEST(PressureRules, AttemptsAreJudgedAfterFourTurns) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"right, right, left, left",
       {{R, Turn::Made, 10, 1}, {R, Turn::Made, -8, 2}, {L, Turn::Made, -12.5, 3}, {L, Turn::Solved, -17, 4}}},
      {"left four times",
       {{L, Turn::Made, 23.5, 1}, {L, Turn::Made, 19, 2}, {L, Turn::Made, 14.5, 3}, {L, Turn::Failed, 28, 0}}},
      {"bottom three times, then two elsewhere",
       {{B, Turn::Made, 32.5, 1},
        {B, Turn::Made, 37, 2},
        {B, Turn::Refused, 37, 2},
        {L, Turn::Made, 32.5, 3},
        {R, Turn::Failed, 28, 0}}},
      {"after the solve nothing turns",
       {{L, Turn::Made, 23.5, 1},
        {R, Turn::Made, 5.5, 2},
        {L, Turn::Made, 1, 3},
        {R, Turn::Solved, -17, 4},
        {B, Turn::Refused, -17, 4},
        {L, Turn::Refused, -17, 4}}},
  };
  for (const Case& c : cases) {
    Gauge g;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      EXPECT_EQ(turnValve(g, s.valve), s.turn) << c.what << ", touch " << i + 1;
      // Exact comparison works because every angle is a multiple of 0.5, which a double holds
      // without rounding.
      EXPECT_EQ(g.needle, s.needle) << c.what << ", touch " << i + 1;
      EXPECT_EQ(g.turns, s.turns) << c.what << ", touch " << i + 1;
    }
  }
}

TEST(PressureRules, EveryOrderOfTwoLeftAndTwoRightSolvesAndNoOtherFourDo) {
  const Valve all[] = {L, B, R};
  int solved = 0;
  for (Valve a : all)
    for (Valve b : all)
      for (Valve c : all)
        for (Valve d : all) {
          Gauge g;
          Turn last = Turn::Refused;
          // Only the fourth touch's result is kept. An order with a refused touch, such as three
          // bottoms and a left, has made just three turns by then and so has no verdict yet.
          for (Valve v : {a, b, c, d}) last = turnValve(g, v);
          int lefts = (a == L) + (b == L) + (c == L) + (d == L), rights = (a == R) + (b == R) + (c == R) + (d == R);
          EXPECT_EQ(last == Turn::Solved, lefts == 2 && rights == 2);
          solved += last == Turn::Solved;
        }
  // Two lefts and two rights give 28 - 9 - 36 = -17, and they can be ordered in 4!/(2! * 2!) = 6
  // ways.
  EXPECT_EQ(solved, 6);
}

TEST(PressureRules, TheLowerBoundStopsTheLeftAndRightValves) {
  // From -35 a left turn would reach -39.5 and a right turn -53. The bottom valve raises the
  // needle, so it still works here.
  Gauge g{-35, 0};
  EXPECT_EQ(turnValve(g, L), Turn::Refused);
  EXPECT_EQ(turnValve(g, R), Turn::Refused);
  EXPECT_EQ(turnValve(g, B), Turn::Made);
  EXPECT_EQ(g.needle, -30.5);
}

namespace {

struct Act3Boiler : Act1Scenes {
  void SetUp() override {
    Act1Scenes::SetUp();
    sounds({"Audio/steamv.wav", "Audio/scajita.wav"});
    elsewhere("E69MAQUINAS");
  }
  // Counts live particles across the whole game, so a zero after a scene change also shows that
  // the previous scene left none behind.
  size_t particles() { return game::Particles().liveParticles(); }
};

}  // namespace

TEST_F(Act3Boiler, GaugeSolvedOnceAVisitAndFailuresSetTheNeedleBack) {
  enter("E74PRESION");
  EXPECT_DOUBLE_EQ(find("needle")->rotation, 28);
  // The needle passes 23.5, 19 and 14.5; the fourth turn misses -17, so the wrong sound plays and
  // the needle returns to 28.
  for (int i = 0; i < 4; ++i) tap("left-valve");
  EXPECT_EQ(plays("Audio/steamv.wav"), 4);
  EXPECT_EQ(plays("Audio/wrong.wav"), 1);
  EXPECT_DOUBLE_EQ(find("needle")->rotation, 28);
  EXPECT_EQ(game::num("fuegoa"), 0);
  // 28 - 18 - 4.5 - 18 = -12.5, one left turn short of the solve.
  for (const char* v : {"right-valve", "left-valve", "right-valve"}) tap(v);
  EXPECT_DOUBLE_EQ(find("needle")->rotation, -12.5);
  tap("left-valve");
  EXPECT_DOUBLE_EQ(find("needle")->rotation, -17);
  EXPECT_EQ(game::num("fuegoa"), 1);
  EXPECT_EQ(game::num("animarf"), 1);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  wait(300);
  EXPECT_DOUBLE_EQ(alpha("temperature-safe-line-1"), 1);
  tap("bottom-valve");
  tap("right-valve");
  // Four turns of the failed attempt and four of the solving one; the two touches after the solve
  // add no steam.
  EXPECT_EQ(plays("Audio/steamv.wav"), 8);
  EXPECT_DOUBLE_EQ(find("needle")->rotation, -17);
  // Each visit starts afresh.
  tap("back-arrow");
  wait(700);
  enter("E74PRESION");
  // The solve stays in the game's fields, but the needle is not restored from them.
  EXPECT_DOUBLE_EQ(find("needle")->rotation, 28);
}

TEST_F(Act3Boiler, FireBurnsHighWithFlamesAndTheBoxOutOfReach) {
  enter("E72CALDERA");
  wait(2000);
  EXPECT_GT(particles(), 0u);
  EXPECT_DOUBLE_EQ(alpha("high-fire"), 1);
  EXPECT_DOUBLE_EQ(alpha("low-fire"), 0);
  touch(128, 264);  // the box, where the high fire does not cover it
  wait(300);
  EXPECT_EQ(shown(), "E72CALDERA");
  tap("high-fire");
  wait(300);
  EXPECT_DOUBLE_EQ(alpha("hot-fire-line-2"), 1);
  tap("gauge");
  EXPECT_EQ(shown(), "E74PRESION");
  EXPECT_EQ(particles(), 0u);
}

TEST_F(Act3Boiler, FireDiesOnceAfterTheSolveAndTheBoxLeadsOnAtOnce) {
  loaded("fuegoa", "1");
  loaded("animarf", "1");
  enter("E72CALDERA");
  // Entering the room uses up the flag that the solve set, which is why the fire dies down on one
  // visit only.
  EXPECT_EQ(game::num("animarf"), 0);
  // Long enough to land in the middle of the crossfade, when both fires are partly visible.
  wait(1500);
  EXPECT_GT(alpha("low-fire"), 0.2);
  EXPECT_LT(alpha("low-fire"), 0.8);
  EXPECT_LT(alpha("high-fire"), 0.8);
  EXPECT_EQ(particles(), 0u);
  // The same point did nothing under the high fire; now it leads on even before the fade has
  // ended.
  touch(128, 264);
  EXPECT_EQ(shown(), "E73CNARANJA");
  wait(700);
  enter("E72CALDERA");
  // With the flag spent, the low fire is there in full from the start.
  EXPECT_DOUBLE_EQ(alpha("low-fire"), 1);
  EXPECT_DOUBLE_EQ(alpha("high-fire"), 0);
  wait(1000);
  EXPECT_EQ(particles(), 0u);
}

TEST_F(Act3Boiler, OrangeBoxOpensWithTheOrangeKeyAndKeepsTheCodedKeyUntilTaken) {
  enter("E73CNARANJA");
  EXPECT_FALSE(visible("coded-key"));
  tap("box");
  EXPECT_EQ(plays("Audio/ccerrada.wav"), 1);
  wait(300);
  EXPECT_DOUBLE_EQ(alpha("locked-line-1"), 1);
  wait(4000);
  select("llaven");
  tap("box");
  EXPECT_EQ(game::num("cajana"), 1);
  EXPECT_EQ(game::num("llavenei"), 0);
  EXPECT_EQ(plays("Audio/scajita.wav"), 1);
  EXPECT_TRUE(visible("coded-key"));
  // Leaves with the coded key still in the box, to check that the open box and its key outlast the
  // visit.
  tap("back-arrow");
  wait(700);
  enter("E73CNARANJA");
  EXPECT_DOUBLE_EQ(alpha("open-box"), 1);
  EXPECT_TRUE(visible("coded-key"));
  EXPECT_EQ(find("box"), nullptr);
  tap("coded-key");
  EXPECT_EQ(game::num("llavecfctomada"), 1);
  EXPECT_EQ(game::num("llaveoei"), 1);
  wait(300);
  EXPECT_DOUBLE_EQ(alpha("key-found-line-1"), 1);
  tap("back-arrow");
  wait(700);
  enter("E73CNARANJA");
  EXPECT_FALSE(visible("coded-key"));
}
