// The steam corridor: the hiss on its own channel at 0.3 with the jet, one
// burn at a time with its remark at the end, and the valve that fades the
// hiss out over 3000 ms, a fade that the way on leaves running. The road is
// played by tests/scripts/act3_steam*.txt.

#include <string>

#include "act3/act3.h"
#include "core/game_state.h"
#include "core/shared.h"
#include "engine/particles/particles.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;

namespace {

struct Act3Steam : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const char* wav :
         {"Audio/vapor.wav", "Audio/dolor.wav", "Audio/svalvula.wav", "Audio/ccaballero.wav", "Audio/spasosm.wav"})
      game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
    elsewhere("E69MAQUINAS");
    elsewhere("E63COMPLEJOS");
  }
  eng::Audio& audio() { return g.engine().audio(); }
};

}  // namespace

TEST_F(Act3Steam, SteamBurnsOneAtATimeAndItsRemarkFollowsTheFade) {
  enter("E66TUBERIAS");
  EXPECT_EQ(audio().playingFile(8), "Audio/vapor.wav");
  EXPECT_DOUBLE_EQ(audio().volume(8), 0.3);
  wait(1000);
  EXPECT_GT(game::Particles().liveParticles(), 0u);
  g.audio().clearCalls();
  tap("steam");
  wait(600);
  tap("steam");  // during the burn: nothing
  EXPECT_EQ(plays("Audio/dolor.wav"), 1);
  wait(1900);  // the burn's fade-out ends 2500 ms after the touch
  EXPECT_DOUBLE_EQ(find("burn")->alpha, 0);
  wait(250);
  EXPECT_DOUBLE_EQ(find("burnt-line-1")->alpha, 1);
  tap("steam");
  EXPECT_EQ(plays("Audio/dolor.wav"), 2);
}

TEST_F(Act3Steam, ValveFadesTheHissAndTheWayOnLeavesTheFadeRunning) {
  enter("E66TUBERIAS");
  wait(3000);
  select("valvular");
  tap("valve-socket");
  EXPECT_EQ(game::num("vapora"), 1);
  EXPECT_EQ(plays("Audio/svalvula.wav"), 1);
  EXPECT_EQ(find("valve-socket")->touchable, false);
  wait(1000);
  tap("way-on");
  EXPECT_EQ(shown(), "E69MAQUINAS");
  wait(600);
  // Still fading out, on its own: not cut by the exit.
  EXPECT_EQ(audio().playingFile(8), "Audio/vapor.wav");
  EXPECT_EQ(game::Particles().liveParticles(), 0u);
  wait(1500);
  EXPECT_FALSE(audio().isPlaying(8));
  // Later entries are quiet.
  enter("E66TUBERIAS");
  EXPECT_FALSE(audio().isPlaying(8));
  EXPECT_FALSE(find("steam")->visible);
  EXPECT_DOUBLE_EQ(find("fixed-valve")->alpha, 1);
}

TEST_F(Act3Steam, BackArrowSilencesTheHissAtOnce) {
  enter("E66TUBERIAS");
  wait(500);
  tap("back-arrow");
  EXPECT_FALSE(audio().isPlaying(8));
  EXPECT_EQ(plays("Audio/spasosm.wav"), 1);
}
