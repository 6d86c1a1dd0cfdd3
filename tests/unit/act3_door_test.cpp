// The complex's security door and its switch panel: the panel's judgement
// over every setting, the controls' flips (a touch inside a move cancels
// it, a start inside a move judges the new position), the battery's slot,
// the door's knocks and its slide once open, and the act-3 card leading to
// the door. The whole road is played by tests/scripts/act3_security_door*.txt.

#include <fstream>
#include <iterator>
#include <string>

#include "act3/act3.h"
#include "act3/switch_panel.h"
#include "core/game_state.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;
using act3::panelOpensDoor;
using act3::SwitchPanelSetting;

namespace {

SwitchPanelSetting accepted() {
  SwitchPanelSetting s;
  s.leverDown = {true, false, true, false};
  s.knobBMax = true;
  s.bigLeverB = true;
  return s;
}

}  // namespace

TEST(SwitchPanel, ExactlyOneOfTheHundredAndTwentyEightSettingsOpensAndOnlyWithTheBattery) {
  int opening = 0;
  for (int bits = 0; bits < 128; ++bits) {
    SwitchPanelSetting s;
    for (int i = 0; i < 4; ++i) s.leverDown[i] = bits & (1 << i);
    s.knobAMax = bits & 16;
    s.knobBMax = bits & 32;
    s.bigLeverB = bits & 64;
    EXPECT_FALSE(panelOpensDoor(s, false)) << bits;
    if (panelOpensDoor(s, true)) {
      ++opening;
      EXPECT_EQ(bits, 1 | 4 | 32 | 64);
    }
  }
  EXPECT_EQ(opening, 1);
}

TEST(SwitchPanel, EachControlOneStepOffTheRightSettingRefuses) {
  struct Case {
    const char* what;
    void (*change)(SwitchPanelSetting&);
  } cases[] = {
      {"lever 1 up", [](SwitchPanelSetting& s) { s.leverDown[0] = false; }},
      {"lever 2 down", [](SwitchPanelSetting& s) { s.leverDown[1] = true; }},
      {"lever 3 up", [](SwitchPanelSetting& s) { s.leverDown[2] = false; }},
      {"lever 4 down", [](SwitchPanelSetting& s) { s.leverDown[3] = true; }},
      {"knob A at max", [](SwitchPanelSetting& s) { s.knobAMax = true; }},
      {"knob B at min", [](SwitchPanelSetting& s) { s.knobBMax = false; }},
      {"big lever at a", [](SwitchPanelSetting& s) { s.bigLeverB = false; }},
  };
  ASSERT_TRUE(panelOpensDoor(accepted(), true));
  for (const Case& c : cases) {
    SwitchPanelSetting s = accepted();
    c.change(s);
    EXPECT_FALSE(panelOpensDoor(s, true)) << c.what;
  }
  // Every control in its first position, as a visit starts.
  EXPECT_FALSE(panelOpensDoor(SwitchPanelSetting{}, true));
}

namespace {

struct Act3Door : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const char* wav :
         {"Audio/palanca.wav", "Audio/cbateria.wav", "Audio/tportonc.wav", "Audio/sportonc.wav", "Audio/spasosm.wav"})
      game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
    elsewhere("E63COMPLEJOS");
    elsewhere("E60BOTVINO");
  }
  // A field as a save line holds it after a load: as text.
  void loaded(const char* field, const char* value) { game::state().setValue(field, game::Value::text(value)); }
  double alpha(const std::string& name) {
    eng::Node* n = find(name);
    EXPECT_TRUE(n) << "no " << name << " on " << shown();
    return n ? n->alpha : -1;
  }
  // Sets the levers, knob B and the big lever to the right setting.
  void setRight() {
    for (const char* c : {"lever-1-first", "lever-3-first", "knob-b-first", "big-lever-first"}) tap(c);
    wait(250);
  }
};

}  // namespace

TEST_F(Act3Door, TouchInsideAControlsMoveCancelsItAndStartJudgesTheNewPosition) {
  loaded("bateriac", "1");
  enter("E62PANELPC");
  EXPECT_DOUBLE_EQ(alpha("battery"), 1);
  EXPECT_EQ(find("battery-slot"), nullptr);
  setRight();
  g.audio().clearCalls();
  // Lever 4 down and, 20 ms into its move, touched again: both pictures
  // take the touch, the two flips cancel and the lever ends down, where it
  // was moving to.
  tap("lever-4-first");
  tap(329, 52);
  EXPECT_EQ(plays("Audio/palanca.wav"), 3);
  wait(250);
  EXPECT_DOUBLE_EQ(alpha("lever-4-first"), 0);
  EXPECT_DOUBLE_EQ(alpha("lever-4-second"), 1);
  // Once the move is over, one touch flips it once: up again.
  tap("lever-4-second");
  wait(250);
  EXPECT_EQ(plays("Audio/palanca.wav"), 4);
  EXPECT_DOUBLE_EQ(alpha("lever-4-first"), 1);
  // Knob A to max and, inside its move, the start: refused, judged as max.
  tap("knob-a-first");
  tap("start");
  EXPECT_EQ(plays("Audio/wrong.wav"), 1);
  EXPECT_EQ(shown(), "E62PANELPC");
  EXPECT_EQ(game::num("portona"), 0);
  // Back to min once that move is over and, inside the new move, the start
  // opens the door.
  wait(250);
  tap("knob-a-second");
  tap("start");
  EXPECT_EQ(game::num("portona"), 1);
  EXPECT_EQ(shown(), "E61PORTONC");
}

TEST_F(Act3Door, AcceptedStartWithoutTheBatteryRefusesUntilItIsPlacedInTheSameVisit) {
  enter("E62PANELPC");
  EXPECT_FALSE(find("battery")->visible);
  setRight();
  g.audio().clearCalls();
  tap("start");
  tap("start");  // the sound again, the banner not restarted
  EXPECT_EQ(plays("Audio/wrong.wav"), 2);
  EXPECT_EQ(game::num("portona"), 0);
  // The slot without the battery selected: the remark, restarted while up.
  tap("battery-slot");
  wait(1000);
  tap("battery-slot");
  EXPECT_DOUBLE_EQ(find("refused-start-band")->alpha, 0);
  EXPECT_NEAR(find("battery-slot-band")->alpha, 0.7, 0.01);
  select("bateria");
  tap("battery-slot");
  EXPECT_EQ(game::num("bateriac"), 1);
  EXPECT_EQ(game::num("bateriaei"), 0);
  EXPECT_EQ(plays("Audio/cbateria.wav"), 1);
  EXPECT_FALSE(g.inv().isOpen());
  wait(300);
  EXPECT_DOUBLE_EQ(alpha("battery"), 1);
  tap("start");
  EXPECT_EQ(game::num("portona"), 1);
  EXPECT_EQ(shown(), "E61PORTONC");
  // The next visit starts with every control in its first position.
  wait(700);
  enter("E62PANELPC");
  for (const char* c : {"lever-1", "lever-2", "lever-3", "lever-4", "knob-a", "knob-b", "big-lever"}) {
    EXPECT_DOUBLE_EQ(alpha(std::string(c) + "-first"), 1) << c;
    EXPECT_DOUBLE_EQ(alpha(std::string(c) + "-second"), 0) << c;
  }
}

TEST_F(Act3Door, ShutDoorKnocksOnEveryTouchAndShowsItsRemarkOnce) {
  enter("E61PORTONC");
  EXPECT_EQ(find("doorway"), nullptr);
  EXPECT_FALSE(find("battery")->visible);
  g.audio().clearCalls();
  tap("left-leaf");
  wait(1000);
  tap("right-leaf");
  EXPECT_EQ(plays("Audio/tportonc.wav"), 2);
  // Still up from the first knock, not started again: it fades at 4500 ms.
  wait(3500);
  EXPECT_LT(find("closed-door-band")->alpha, 0.7);
  wait(600);
  EXPECT_DOUBLE_EQ(find("closed-door-band")->alpha, 0);
}

TEST_F(Act3Door, OpenDoorSlidesApartOnEveryEntryAndItsDoorwayIsLiveAtOnce) {
  loaded("portona", "1");
  loaded("bateriac", "1");
  for (int entry = 0; entry < 2; ++entry) {
    g.audio().clearCalls();
    enter("E61PORTONC");
    EXPECT_TRUE(find("battery")->visible);
    EXPECT_EQ(plays("Audio/sportonc.wav"), 1);
    EXPECT_DOUBLE_EQ(find("left-leaf")->x, 116.5);
    wait(400 + 4600);
    EXPECT_DOUBLE_EQ(find("left-leaf")->x, 40);
    EXPECT_DOUBLE_EQ(find("right-leaf")->x, 270);
    EXPECT_DOUBLE_EQ(find("left-leaf")->y, 59);
    // The leaves knock no more (a point of the right leaf below the panel).
    tap(300, 230);
    EXPECT_EQ(plays("Audio/tportonc.wav"), 0);
    if (entry == 0) enter("E62PANELPC");
    wait(100);
  }
  // Mid-slide, a touch in the doorway goes on into the complex.
  enter("E61PORTONC");
  wait(1000);
  tap("doorway");
  EXPECT_EQ(shown(), "E63COMPLEJOS");
}

TEST_F(Act3Door, CardLeadsToTheDoorWithTheComplexTrackAndTheCheckpointOfThePassage) {
  game::setText("escena", "E60BOTVINO");
  game::set("tcmostrado", 1);
  enter("E61PORTONCI");
  EXPECT_EQ(g.engine().audio().playingFile(24), "Audio/complejo.mp3");
  EXPECT_EQ(game::text("pista"), "Audio/complejo.mp3");
  // The checkpoint holds the moment of the passage: the scene left, the new track.
  std::ifstream in(g.saveDir() + "/datos.txt");
  std::string checkpoint((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(checkpoint.rfind("E60BOTVINO, en, Audio/complejo.mp3, ", 0), 0u) << checkpoint;
  wait(3100);
  EXPECT_EQ(shown(), "E61PORTONC");
  EXPECT_EQ(game::text("escena"), "E61PORTONC");
  EXPECT_TRUE(g.inv().isShown());
}
