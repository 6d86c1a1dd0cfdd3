// The manor's first scenes, in the whole game: the gate's remarks, the
// lion's key, the cabin's box, the front door's answers and its doorway's
// music change, and the fog of the cabin and the drive. The road from the
// menu through these scenes is played by tests/scripts/act1_road.txt and
// act1_grounds.txt; this file holds the details a script cannot see.

#include <memory>
#include <string>
#include <vector>

#include "act1/act1.h"
#include "core/game_state.h"
#include "core/music.h"
#include "core/shared.h"
#include "engine/particles/particles.h"
#include "tests/unit/act1_fixture.h"

using namespace patterns_testing;
using patterns::Banner;

namespace {

// Points inside the scenes' hotspots and pictures.
constexpr double kBackX = 59, kBackY = 229;
constexpr double kLionKeyX = 316, kLionKeyY = 229;
constexpr double kBoxX = 174, kBoxY = 122;
constexpr double kDoorX = 239, kDoorY = 180;

struct Act1 : Act1Scenes {
  void SetUp() override {
    Act1Scenes::SetUp();
    sounds({"Audio/Sllavin.wav", "Audio/scajita.wav", "Audio/spuerta.wav"});
  }
  size_t particles() { return game::Particles().liveParticles(); }
};

}  // namespace

// ---------------------------------------------------------------- the gate

TEST_F(Act1, GateRemarksComeUpAtOnceAndReplaceEachOtherSilently) {
  enter("E01PORTONES");
  g.audio().clearCalls();
  tap(240, 30);  // the house
  EXPECT_DOUBLE_EQ(up("house"), 1);
  wait(1000);
  tap(40, 120);  // the left lion: the house's remark goes at once
  EXPECT_DOUBLE_EQ(up("house"), 0);
  EXPECT_DOUBLE_EQ(up("lions"), 1);
  tap(40, 200);  // lower left
  EXPECT_DOUBLE_EQ(up("lions"), 0);
  EXPECT_DOUBLE_EQ(up("visitors"), 1);
  // The house's fade-out, due 4500 ms after its touch, finds nothing to fade.
  wait(4000);
  EXPECT_DOUBLE_EQ(up("house"), 0);
  for (const auto& c : g.audio().calls()) EXPECT_NE(c.rfind("play ", 0), 0u) << c;
}

TEST_F(Act1, GateVisitorsRemarkShownTwiceFadesAtTheFirstTouchsTime) {
  enter("E01PORTONES");
  double first = touch(40, 200);  // lower left
  at(first, 900);
  tap(430, 190);  // lower right, under a second later
  EXPECT_DOUBLE_EQ(up("visitors"), 1);
  at(first, 2950);
  EXPECT_DOUBLE_EQ(up("visitors"), 1);
  at(first, 3250);  // fading since 3000 ms
  EXPECT_GT(up("visitors"), 0);
  EXPECT_LT(up("visitors"), 1);
  at(first, 3550);
  EXPECT_DOUBLE_EQ(up("visitors"), 0);
  at(first, 4500);  // the second touch's fade-out leaves it down
  EXPECT_DOUBLE_EQ(up("visitors"), 0);
}

// Touched again as its fade-out is under way, the house's remark shows again
// at once and stays for a whole hold: the old fade-out ends after the new
// showing began and must not take it down.
TEST_F(Act1, GateHouseTouchedAgainAsItFadesShowsForAWholeHold) {
  enter("E01PORTONES");
  for (double again : {4520.0, 4750.0, 4950.0}) {
    SCOPED_TRACE(again);
    double first = touch(240, 30);
    at(first, again);
    double second = touch(240, 30);
    EXPECT_DOUBLE_EQ(up("house"), 1);
    at(second, 100);
    EXPECT_DOUBLE_EQ(up("house"), 1);
    at(second, 4450);
    EXPECT_DOUBLE_EQ(up("house"), 1);
    at(second, 5050);
    EXPECT_DOUBLE_EQ(up("house"), 0);
  }
}

TEST_F(Act1, GateRemarkClearsOnlyTheFirstOtherRemarkThatShows) {
  enter("E01PORTONES");
  double house = touch(240, 30);
  at(house, 4600);  // the house's fade-out is under way
  tap(40, 120);     // the lions: the house goes at once, but its running fade writes it back
  ASSERT_DOUBLE_EQ(up("lions"), 1);
  ASSERT_GT(up("house"), 0);
  // Two remarks show: the visitors' clears the first of them (the house) and
  // leaves the lions up.
  tap(40, 200);
  EXPECT_DOUBLE_EQ(up("visitors"), 1);
  EXPECT_DOUBLE_EQ(up("lions"), 1);
}

// ---------------------------------------------------------------- the lion

TEST_F(Act1, LionKeyTakenWhileTheArrivalRemarkIsUp) {
  enter("E00LEON");
  wait(400);
  EXPECT_DOUBLE_EQ(up("lion-holds-something"), 0.7);
  g.audio().clearCalls();
  double taken = touch(kLionKeyX, kLionKeyY);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_TRUE(game::flag("llaveltomada"));
  EXPECT_TRUE(game::flag("llavecajitaei"));
  EXPECT_TRUE(g.inv().isOpen());
  EXPECT_TRUE(g.inv().view("llavecajita").normal->visible);
  // The remark fades out as a whole over 100 ms; the find comes up from 200 ms.
  EXPECT_GT(up("lion-holds-something"), 0);
  at(taken, 150);
  EXPECT_DOUBLE_EQ(up("lion-holds-something"), 0);
  EXPECT_DOUBLE_EQ(alpha("key"), 0);
  EXPECT_DOUBLE_EQ(up("key-found"), 0);
  at(taken, 450);
  EXPECT_DOUBLE_EQ(up("key-found"), 0.7);
  // The balloon fades in from 1200 ms over 300 ms and stays.
  at(taken, 1150);
  EXPECT_DOUBLE_EQ(alpha("balloon"), 0);
  at(taken, 1550);
  EXPECT_DOUBLE_EQ(alpha("balloon"), 1);
  EXPECT_DOUBLE_EQ(alpha("balloon-caption"), 1);
  // From 3500 ms the line goes over 200 ms (the remark was up), the band over 500.
  at(taken, 3750);
  EXPECT_DOUBLE_EQ(banner("key-found").line(0)->alpha, 0);
  EXPECT_GT(up("key-found"), 0);
  at(taken, 4050);
  EXPECT_DOUBLE_EQ(up("key-found"), 0);
  at(taken, 9000);
  EXPECT_DOUBLE_EQ(alpha("balloon"), 1);
}

TEST_F(Act1, LionKeyTakenAfterTheRemarkFadesItsLineWithTheBand) {
  enter("E00LEON");
  wait(3200);  // the arrival remark is down
  ASSERT_DOUBLE_EQ(up("lion-holds-something"), 0);
  double taken = touch(kLionKeyX, kLionKeyY);
  at(taken, 3750);
  EXPECT_GT(banner("key-found").line(0)->alpha, 0);
  at(taken, 4050);
  EXPECT_DOUBLE_EQ(banner("key-found").line(0)->alpha, 0);
}

TEST_F(Act1, LionWithTheKeyTakenShowsNeitherKeyRemarkNorBalloon) {
  loaded("llaveltomada", "1");
  loaded("llavecajitaei", "1");
  enter("E00LEON");
  EXPECT_FALSE(visible("key"));
  g.audio().clearCalls();
  tap(kLionKeyX, kLionKeyY);
  wait(2000);
  EXPECT_EQ(plays("Audio/item.wav"), 0);
  EXPECT_DOUBLE_EQ(up("lion-holds-something"), 0);
  EXPECT_DOUBLE_EQ(up("key-found"), 0);
  EXPECT_DOUBLE_EQ(alpha("balloon"), 0);
  EXPECT_FALSE(g.inv().isOpen());
}

// ---------------------------------------------------------------- the cabin's box

TEST_F(Act1, LockedBoxTouchedTwiceQuicklyGivesOneRemarkAndTwoLockedSounds) {
  enter("E03INTCASETA");
  g.audio().clearCalls();
  tap(kBoxX, kBoxY);
  wait(100);
  tap(kBoxX, kBoxY);
  EXPECT_EQ(plays("Audio/ccerrada.wav"), 2);
  wait(2200);  // the first showing's fade-out, 2000 ms after the first touch, is under way
  EXPECT_LT(up("locked"), 0.7);
  wait(400);
  EXPECT_DOUBLE_EQ(up("locked"), 0);
  EXPECT_FALSE(game::flag("cajaabierta"));
  EXPECT_DOUBLE_EQ(alpha("box"), 1);
}

TEST_F(Act1, SmallKeyOpensTheBoxAndTheBigKeyCanBeTakenOnceShown) {
  enter("E03INTCASETA");
  select("llavecajita");
  g.audio().clearCalls();
  tap(kBoxX, kBoxY);
  EXPECT_EQ(plays("Audio/Sllavin.wav"), 1);
  EXPECT_TRUE(game::flag("cajaabierta"));
  EXPECT_FALSE(game::flag("llavecajitaei"));
  EXPECT_FALSE(g.inv().selected("llavecajita"));
  EXPECT_FALSE(g.inv().view("llavecajita").normal->visible);
  EXPECT_FALSE(g.inv().isOpen());
  EXPECT_DOUBLE_EQ(alpha("box"), 0);
  EXPECT_DOUBLE_EQ(alpha("box-key-turning"), 1);
  EXPECT_EQ(plays("Audio/scajita.wav"), 0);
  wait(400);
  EXPECT_EQ(plays("Audio/scajita.wav"), 1);
  // Not yet open: the big key is still transparent and takes no touch.
  tap(kBoxX, kBoxY);
  EXPECT_FALSE(game::flag("llavetomada"));
  wait(400);
  EXPECT_DOUBLE_EQ(alpha("box-key-turning"), 0);
  EXPECT_DOUBLE_EQ(alpha("box-open"), 1);
  EXPECT_DOUBLE_EQ(alpha("big-key"), 1);
  EXPECT_EQ(plays("Audio/Sllavin.wav"), 1);  // the box took no second use

  tap(kBoxX, kBoxY);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_TRUE(game::flag("llavetomada"));
  EXPECT_TRUE(game::flag("llavemansionei"));
  EXPECT_TRUE(g.inv().isOpen());
  EXPECT_TRUE(g.inv().view("llavemansion").normal->visible);
  wait(300);
  EXPECT_DOUBLE_EQ(alpha("big-key"), 0);
  EXPECT_DOUBLE_EQ(up("bigger-key-found"), 0.7);
}

TEST_F(Act1, BoxIsDrawnInEachOfItsLastingStatesAfterALoad) {
  struct Case {
    const char* cajaabierta;
    const char* llavetomada;
    bool closedShown;
    double open;
    bool bigKeyShown;
  } cases[] = {
      {"0", "0", true, 0, false},
      {"1", "0", false, 1, true},
      {"1", "1", false, 1, false},
  };
  for (const auto& c : cases) {
    loaded("cajaabierta", c.cajaabierta);
    loaded("llavetomada", c.llavetomada);
    enter("E03INTCASETA");
    SCOPED_TRACE(std::string("cajaabierta ") + c.cajaabierta + ", llavetomada " + c.llavetomada);
    EXPECT_EQ(visible("box"), c.closedShown);
    EXPECT_DOUBLE_EQ(alpha("box-open"), c.open);
    EXPECT_EQ(visible("big-key") && alpha("big-key") > 0, c.bigKeyShown);
    EXPECT_DOUBLE_EQ(alpha("box-key-turning"), 0);
    enter("E02CASETA");
  }
}

TEST_F(Act1, BoxLeftRightAfterOpeningIsFoundOpenWithTheBigKey) {
  enter("E03INTCASETA");
  select("llavecajita");
  tap(kBoxX, kBoxY);
  tap(kBackX, kBackY);  // before the 800 ms are over
  EXPECT_EQ(shown(), "E02CASETA");
  wait(1000);
  tap(392, 112);  // the cabin door
  wait(1000);
  EXPECT_EQ(shown(), "E03INTCASETA");
  EXPECT_FALSE(visible("box"));
  EXPECT_DOUBLE_EQ(alpha("box-open"), 1);
  EXPECT_DOUBLE_EQ(alpha("big-key"), 1);
}

// ---------------------------------------------------------------- the front door

TEST_F(Act1, DoorKnockedTwiceAtOnceKnocksOnceAndAgainOnceTheRemarkHasFaded) {
  enter("E06PUERTA");
  std::string pista = game::text("pista");
  g.audio().clearCalls();
  tap(kDoorX, kDoorY);
  tap(kDoorX, kDoorY);
  EXPECT_EQ(plays("Audio/tocar.wav"), 1);
  wait(300);
  EXPECT_DOUBLE_EQ(up("no-answer"), 0.7);
  wait(4300);  // 4000 ms hold and 500 ms fade-out
  EXPECT_DOUBLE_EQ(up("no-answer"), 0);
  tap(kDoorX, kDoorY);
  EXPECT_EQ(plays("Audio/tocar.wav"), 2);
  // The doorway behind the locked door takes no touch.
  EXPECT_EQ(shown(), "E06PUERTA");
  EXPECT_EQ(game::text("pista"), pista);
  EXPECT_FALSE(game::flag("ppabierta"));
}

TEST_F(Act1, SmallKeyOnTheDoorGetsTheWrongKeyBannerWhichClearsTheKnockRemark) {
  enter("E06PUERTA");
  tap(kDoorX, kDoorY);  // knock
  wait(1000);
  ASSERT_DOUBLE_EQ(up("no-answer"), 0.7);
  select("llavecajita");
  g.audio().clearCalls();
  tap(kDoorX, kDoorY);
  EXPECT_DOUBLE_EQ(up("no-answer"), 0);
  EXPECT_DOUBLE_EQ(banner("no-answer").line(1)->alpha, 0);
  wait(300);
  EXPECT_DOUBLE_EQ(up("wrong-key"), 0.7);
  const eng::Color white = banner("wrong-key").line(0)->color;
  EXPECT_EQ(white.r + white.g + white.b, 3);
  for (const auto& c : g.audio().calls()) EXPECT_NE(c.rfind("play ", 0), 0u) << c;
  EXPECT_TRUE(g.inv().selected("llavecajita"));
  EXPECT_TRUE(game::flag("llavecajitaei"));
  EXPECT_FALSE(game::flag("ppabierta"));
  EXPECT_TRUE(visible("door"));
  // A knock now clears the wrong-key banner in turn (the key is deselected first).
  g.inv().cierremanual();
  tap(kDoorX, kDoorY);
  EXPECT_DOUBLE_EQ(up("wrong-key"), 0);
  EXPECT_EQ(plays("Audio/tocar.wav"), 1);
}

TEST_F(Act1, BigKeyUnlocksTheDoorAndTheDoorwayChangesToTheHouseTrack) {
  game::set("vmusica", 0.2);
  game::setMusicVolume(0.2);
  game::changeMusic(game::kMusicAct1);
  enter("E06PUERTA");
  double before = g.audio().volume(21);
  select("llavemansion");
  g.audio().clearCalls();
  tap(kDoorX, kDoorY);
  EXPECT_EQ(plays("Audio/spuerta.wav"), 1);
  EXPECT_TRUE(game::flag("ppabierta"));
  EXPECT_FALSE(visible("door"));
  EXPECT_FALSE(game::flag("llavemansionei"));
  EXPECT_FALSE(g.inv().view("llavemansion").normal->visible);
  EXPECT_FALSE(g.inv().isOpen());
  EXPECT_EQ(shown(), "E06PUERTA");  // the unlocking touch does not go through

  tap(kDoorX, kDoorY);
  EXPECT_EQ(game::text("pista"), "Audio/mansion.mp3");
  EXPECT_EQ(g.audio().file(22), "Audio/mansion.mp3");
  EXPECT_EQ(g.audio().loops(22), eng::kLoopForever);
  EXPECT_TRUE(g.audio().channel(22).stream);
  EXPECT_DOUBLE_EQ(g.audio().volume(22), before);
  EXPECT_FALSE(g.audio().isPlaying(20));
  EXPECT_FALSE(g.audio().isPlaying(21));
  EXPECT_EQ(plays("Audio/tocar.wav"), 0);
}

TEST_F(Act1, DoorFoundOpenAfterALoadLeadsInWithTheMusicChangeOnEveryPassage) {
  loaded("ppabierta", "1");
  for (int passage = 0; passage < 2; ++passage) {
    game::changeMusic(game::kMusicAct1);
    enter("E06PUERTA");
    EXPECT_FALSE(visible("door"));
    g.audio().clearCalls();
    tap(kDoorX, kDoorY);
    EXPECT_EQ(plays("Audio/tocar.wav"), 0);
    EXPECT_EQ(g.audio().file(22), "Audio/mansion.mp3");
    EXPECT_FALSE(g.audio().isPlaying(21));
    EXPECT_EQ(game::text("pista"), "Audio/mansion.mp3");
    wait(500);  // the cross-fade into the hall
  }
}

// ---------------------------------------------------------------- fog

TEST_F(Act1, CabinFogIsTheFogTypeFromOneEmitterStartedOnEntry) {
  enter("E02CASETA");
  EXPECT_TRUE(g.consoleHas("efecto activado ahora"));
  eng::Emitter* fog = game::Particles().emitter("ENEBLINA");
  ASSERT_NE(fog, nullptr);
  EXPECT_EQ(fog->parent(), scene());
  EXPECT_DOUBLE_EQ(fog->x, 165);
  EXPECT_DOUBLE_EQ(fog->y, 20);
  EXPECT_DOUBLE_EQ(fog->direction, 90);
  EXPECT_FALSE(fog->drawn);
  EXPECT_FALSE(fog->loop);
  EXPECT_TRUE(game::Particles().autoUpdate());
  const eng::ParticleType* type = game::Particles().type("Fog");
  ASSERT_NE(type, nullptr);
  eng::ParticleType own = act1::fogType();
  own.name = type->name;  // the package names the type it is given
  EXPECT_EQ(*type, own);
  wait(1500);
  EXPECT_EQ(particles(), 4u);  // four wisps in the first second, then none
  EXPECT_FALSE(fog->emitting());
}

TEST_F(Act1, FogIsClearedOnEveryExitAndStartsAfreshOnTheNextVisit) {
  struct Exit {
    const char* scene;
    const char* way;
    const char* to;
    size_t wisps;  // in the scene's first second
  } exits[] = {
      {"E02CASETA", "cabin-door", "E03INTCASETA", 4}, {"E02CASETA", "drive", "E05MANSION", 4},
      {"E02CASETA", "back-arrow", "E01PORTONES", 4},  {"E05MANSION", "way-to-door", "E06PUERTA", 6},
      {"E05MANSION", "back-arrow", "E02CASETA", 6},
  };
  for (const auto& e : exits) {
    SCOPED_TRACE(std::string(e.scene) + " to " + e.to);
    enter(e.scene);
    wait(1500);
    EXPECT_EQ(particles(), e.wisps);
    std::vector<std::weak_ptr<eng::Node>> fog;
    for (eng::Emitter* emitter : game::Particles().emitters())
      if (emitter->parent() == scene()) fog.push_back(emitter->weak_from_this());
    ASSERT_FALSE(fog.empty());
    tap(e.way);
    EXPECT_EQ(shown(), e.to);
    // Whatever the next scene starts, nothing is left of this scene's fog,
    // and the old emitters stay silent while their scene fades out.
    for (int frame = 0; frame < 2; ++frame) {
      for (const auto& weak : fog)
        if (auto node = weak.lock()) {
          auto* emitter = static_cast<eng::Emitter*>(node.get());
          EXPECT_EQ(emitter->liveCount(), 0u);
          EXPECT_FALSE(emitter->emitting());
        }
      wait(300);
    }
    wait(1000);
  }
  // Back and forth: each fog starts again with nothing left from before.
  struct Return {
    const char* scene;
    const char* way;
    size_t wisps;
  } returns[] = {{"E02CASETA", "cabin-door", 4}, {"E05MANSION", "way-to-door", 6}};
  for (const auto& r : returns) {
    SCOPED_TRACE(r.scene);
    enter(r.scene);
    wait(1500);
    tap(r.way);
    wait(1000);
    tap("back-arrow");
    wait(1500);
    EXPECT_EQ(shown(), r.scene);
    EXPECT_EQ(particles(), r.wisps);
  }
}

TEST_F(Act1, DriveFogComesFromTwoEmitters) {
  enter("E05MANSION");
  eng::Emitter* first = game::Particles().emitter("ENEBLINA");
  eng::Emitter* second = game::Particles().emitter("ENEBLINAB");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_DOUBLE_EQ(first->x, 0);
  EXPECT_DOUBLE_EQ(first->y, 30);
  EXPECT_DOUBLE_EQ(second->x, 180);
  EXPECT_DOUBLE_EQ(second->y, 15);
  wait(1500);
  EXPECT_EQ(first->liveCount(), 4u);
  EXPECT_EQ(second->liveCount(), 2u);
}
