// The janitor's room: the safe's contents from the saved fields, the gas
// can reached only once the emblem has gone, and the emblem that a suspend
// or a leave inside its fade-out can never leave both held and in the
// safe. The road is played by tests/scripts/act3_janitor*.txt.

#include <string>

#include "act3/act3.h"
#include "act3/safe_contents.h"
#include "core/explode.h"
#include "core/game_state.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;
using act3::gasReachable;
using act3::safeContents;

TEST(SafeContents, PicturesFollowTheSafeAndTheTakenFields) {
  struct Case {
    bool open, emblemTaken, gasTaken;
    bool emblem, gas;
  } cases[] = {
      {false, false, false, false, false},  // shut: nothing shows
      {true, false, false, true, true},     // open: the emblem in front of the can
      {true, true, false, false, true},     // the emblem taken: the can alone
      {true, true, true, false, false},     // empty
  };
  for (const Case& c : cases) {
    auto got = safeContents(c.open, c.emblemTaken, c.gasTaken);
    EXPECT_EQ(got.emblem, c.emblem) << c.open << c.emblemTaken << c.gasTaken;
    EXPECT_EQ(got.gas, c.gas) << c.open << c.emblemTaken << c.gasTaken;
  }
}

TEST(SafeContents, CanIsReachedOnlyOnceTheEmblemIsGone) {
  struct Case {
    bool gasTaken, emblemTaken, fadedHere, takenHere;
    bool reachable;
  } cases[] = {
      {false, false, false, false, false},  // the emblem still in front
      {false, true, false, true, false},    // the emblem's touch itself, inside its fade
      {false, true, true, true, true},      // its fade over
      {false, true, false, false, true},    // taken on an earlier visit
      {true, true, true, true, false},      // the can already taken
  };
  for (const Case& c : cases)
    EXPECT_EQ(gasReachable(c.gasTaken, c.emblemTaken, c.fadedHere, c.takenHere), c.reachable)
        << c.gasTaken << c.emblemTaken << c.fadedHere << c.takenHere;
}

namespace {

struct Act3Janitor : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const char* wav : {"Audio/scajaf.wav", "Audio/metalc.wav", "Audio/puertam.wav"})
      game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
    elsewhere("E63COMPLEJOS");
    elsewhere("E68CIRCUITOS");
  }
  void loaded(const char* field, const char* value) { game::state().setValue(field, game::Value::text(value)); }
  // The save line's value of a field.
  std::string saved(const char* field) {
    auto fields = game::explode(", ", g.readSave());
    return fields ? (*fields)[game::savePosition(field) - 1] : "";
  }
};

}  // namespace

TEST_F(Act3Janitor, SuspendInsideTheEmblemsFadeSavesItTakenAndHeld) {
  loaded("cajafca", "1");
  enter("E67CONSERJE");
  tap("emblem");  // reaches the can behind it too: the emblem alone is taken
  EXPECT_EQ(game::num("gastomado"), 0);
  g.app().suspend();
  EXPECT_EQ(saved("emb3tomado"), "1");
  EXPECT_EQ(saved("emb3ei"), "1");
  g.app().resume();
  // Inside the fade the can does not answer; after it, a touch of its own takes it.
  tap("gas-can");
  EXPECT_EQ(game::num("gastomado"), 0);
  wait(300);
  tap("gas-can");
  EXPECT_EQ(game::num("gastomado"), 1);
  EXPECT_EQ(game::num("gasei"), 1);
}

TEST_F(Act3Janitor, LeaveInsideTheEmblemsFadeLeavesTheCanAloneInTheSafe) {
  loaded("cajafca", "1");
  enter("E67CONSERJE");
  tap("emblem");
  tap("back-arrow");
  EXPECT_EQ(shown(), "E63COMPLEJOS");
  wait(700);
  enter("E67CONSERJE");
  EXPECT_FALSE(find("emblem")->visible);
  EXPECT_TRUE(find("gas-can")->visible);
  EXPECT_EQ(game::num("emb3ei"), 1);
  tap("gas-can");
  EXPECT_EQ(game::num("gastomado"), 1);
}

TEST_F(Act3Janitor, LockedDoorRattlesOnEveryTouchUntilTheMaintenanceKeyOpensIt) {
  enter("E67CONSERJE");
  EXPECT_EQ(find("doorway"), nullptr);
  tap("electrical-door");
  tap("electrical-door");
  EXPECT_EQ(plays("Audio/metalc.wav"), 2);
  select("llavel");
  tap("electrical-door");
  EXPECT_EQ(game::num("puertala"), 1);
  EXPECT_EQ(game::num("llavelei"), 0);
  EXPECT_EQ(plays("Audio/puertam.wav"), 1);
  tap("doorway");
  EXPECT_EQ(shown(), "E68CIRCUITOS");
}
