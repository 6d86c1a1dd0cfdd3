// The storehouse and the wine cellar: the padlock's and the barrel lids'
// rules as tables, and the scenes' details that a play script cannot see
// (timings, sounds, a touch during a slide, the back arrow during the last
// slide). The road through them is played by tests/scripts/act2_cellar.txt
// and act2_cellar_en.txt.

#include <array>
#include <string>

#include "act2/act2.h"
#include "core/game_state.h"
#include "core/shared.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;

// ---------------------------------------------------------------- rules

TEST(PadlockRules, StripStopsAndMoves) {
  EXPECT_DOUBLE_EQ(act2::stripX(0), 196.5);
  EXPECT_DOUBLE_EQ(act2::stripX(4), 12.5);
  EXPECT_DOUBLE_EQ(act2::stripX(6), -79.5);
  EXPECT_DOUBLE_EQ(act2::stripX(8), -171.5);
  struct Case {
    int stop;
    double startX, endX;
    std::optional<int> next;
  };
  const Case cases[] = {
      {0, 200, 200, 1},             // a tap goes left
      {3, 300, 150, 4},             // a swipe to the left
      {3, 150, 300, 2},             // a swipe to the right
      {7, 200, 200, 8},             // into the last stop
      {8, 200, 200, std::nullopt},  // no further left than stop 8
      {8, 150, 151, 7},             // the smallest move to the right
      {0, 150, 300, std::nullopt},  // no further right than stop 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(act2::nextStripStop(c.stop, c.startX, c.endX), c.next) << c.stop << " " << c.startX << "->" << c.endX;
}

TEST(PadlockRules, OpensOnlyAtMoonKeyStarWithTheBottleUncorked) {
  using act2::stripX;
  struct Case {
    std::array<double, 3> xs;
    bool uncorked, opens;
  };
  const Case cases[] = {
      {{stripX(4), stripX(6), stripX(8)}, true, true},        {{stripX(4), stripX(6), stripX(8)}, false, false},
      {{stripX(6), stripX(4), stripX(8)}, true, false},       {{stripX(4), stripX(6), stripX(7)}, true, false},
      {{stripX(4) + 0.5, stripX(6), stripX(8)}, true, false},  // mid-slide: positions compare exactly
      {{stripX(0), stripX(0), stripX(0)}, true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(act2::padlockOpens(c.xs, c.uncorked), c.opens) << c.xs[0] << " " << c.uncorked;
}

TEST(BarrelLidRules, TurnsPassThroughZeroAndTheStartNeedsNineteenTouches) {
  const std::pair<double, double> turns[] = {{0, 60}, {60, 120}, {300, 360}, {360, 60}};
  for (auto [from, to] : turns) EXPECT_DOUBLE_EQ(act2::turnedLid(from), to) << from;
  EXPECT_FALSE(act2::lidsUpright({0, 0, 0, 0, 0, 0}));  // 0 looks upright but is not the target
  EXPECT_TRUE(act2::lidsUpright({360, 360, 360, 360, 360, 360}));
  int touches = 0;
  for (double angle : act2::kPurpleLidStart) {
    for (; angle != 360; ++touches) angle = act2::turnedLid(angle);
  }
  EXPECT_EQ(touches, 19);
}

// ---------------------------------------------------------------- scenes

namespace {

// Points inside the scenes' hotspots and pictures.
constexpr double kBackX = 59, kBackY = 229;
constexpr double kStripX = 231;
constexpr double kStripY[3] = {161, 211, 261};

struct Cellar : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const char* wav : {"Audio/spuerta.wav", "Audio/tile.wav", "Audio/luz.wav", "Audio/rotarb.wav",
                            "Audio/cemb.wav", "Audio/spasosm.wav"})
      game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
  }
  // A field as a save line holds it after a load: as text.
  void loaded(const char* field, const char* value) { game::state().setValue(field, game::Value::text(value)); }
  double alpha(const std::string& name) {
    eng::Node* node = find(name);
    if (!node) ADD_FAILURE() << "no object " << name << " in " << shown();
    return node ? node->alpha : -1;
  }
  double x(const std::string& name) {
    eng::Node* node = find(name);
    if (!node) ADD_FAILURE() << "no object " << name << " in " << shown();
    return node ? node->x : -1e9;
  }
  double band(const std::string& banner) { return alpha(patterns::bannerBandNode(banner)); }
  void strip(int i, int taps) {
    for (int n = 0; n < taps; ++n) {
      tap(kStripX, kStripY[i]);
      wait(230);
    }
  }
  unsigned long changes() { return g.engine().scenes().changeRequests(); }
};

}  // namespace

TEST_F(Cellar, PadlockStripIgnoresTouchesDuringItsSlideAndStopsAtItsEnd) {
  enter("E54CANDADO");
  g.audio().clearCalls();
  tap(kStripX, kStripY[0]);
  tap(kStripX, kStripY[1]);  // 20 ms into the first slide: no strip takes it
  wait(300);
  EXPECT_DOUBLE_EQ(x("strip-1"), act2::stripX(1));
  EXPECT_DOUBLE_EQ(x("strip-2"), act2::stripX(0));
  EXPECT_EQ(plays("Audio/tile.wav"), 1);
  // A swipe to the right brings it back; one more finds stop 0 and does nothing.
  g.app().drag(150, kStripY[0], 300, kStripY[0], 100);
  wait(300);
  EXPECT_DOUBLE_EQ(x("strip-1"), act2::stripX(0));
  g.app().drag(150, kStripY[0], 300, kStripY[0], 100);
  wait(300);
  EXPECT_EQ(plays("Audio/tile.wav"), 2);
  // Eight taps reach stop 8; the ninth plays nothing.
  strip(2, 9);
  EXPECT_DOUBLE_EQ(x("strip-3"), act2::stripX(8));
  EXPECT_EQ(plays("Audio/tile.wav"), 10);
}

TEST_F(Cellar, PadlockOpensAtTheEndOfTheSlideThatCompletesIt) {
  loaded("babierta", "1");
  enter("E54CANDADO");
  strip(0, 4);
  strip(1, 6);
  strip(2, 7);
  g.audio().clearCalls();
  eng::Node* arrow = find(patterns::kBackArrowNode);
  tap(kStripX, kStripY[2]);
  wait(100);
  EXPECT_FALSE(game::flag("puertaboda"));
  EXPECT_EQ(shown(), "E54CANDADO");
  wait(120);
  EXPECT_TRUE(game::flag("puertaboda"));
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_FALSE(arrow->visible);  // the padlock's, still fading out
  EXPECT_EQ(shown(), "E53BODEGA");
}

TEST_F(Cellar, PadlockRefusesTheCombinationWhileTheBottleIsCorked) {
  loaded("babierta", "0");
  enter("E54CANDADO");
  strip(0, 4);
  strip(1, 6);
  strip(2, 8);
  EXPECT_EQ(shown(), "E54CANDADO");
  EXPECT_FALSE(game::flag("puertaboda"));
  EXPECT_EQ(plays("Audio/item.wav"), 0);
}

TEST_F(Cellar, PadlockBackArrowDuringTheLastSlideUnlocksWithOneChangeOfScreen) {
  loaded("babierta", "1");
  enter("E54CANDADO");
  strip(0, 4);
  strip(1, 6);
  strip(2, 7);
  tap(kStripX, kStripY[2]);  // the last slide starts
  unsigned long before = changes();
  tap(kBackX, kBackY);
  EXPECT_EQ(shown(), "E53BODEGA");
  EXPECT_TRUE(game::flag("puertaboda"));
  wait(1500);
  EXPECT_EQ(changes(), before + 1);
  EXPECT_EQ(shown(), "E53BODEGA");
  // Leaving during a slide that completes nothing unlocks nothing.
  game::set("puertaboda", 0);
  enter("E54CANDADO");
  tap(kStripX, kStripY[0]);
  tap(kBackX, kBackY);
  EXPECT_FALSE(game::flag("puertaboda"));
}

TEST_F(Cellar, StorehouseDoorSwingsOpenOnTheFirstViewAfterTheUnlockOnly) {
  loaded("puertaboda", "1");
  loaded("animarpb", "0");
  g.audio().clearCalls();
  enter("E53BODEGA");
  EXPECT_EQ(plays("Audio/spuerta.wav"), 1);
  EXPECT_TRUE(game::flag("animarpb"));
  EXPECT_EQ(find("storehouse-door"), nullptr);
  wait(460);  // 480 ms after the build: not fading yet
  EXPECT_DOUBLE_EQ(alpha("door-open"), 0);
  wait(420);
  EXPECT_GT(alpha("door-open"), 0);
  EXPECT_LT(alpha("door-open"), 1);
  wait(500);
  EXPECT_DOUBLE_EQ(alpha("door-open"), 1);
  // The next view: open at once, without sound; the open door leads in.
  g.audio().clearCalls();
  enter("E53BODEGA");
  EXPECT_DOUBLE_EQ(alpha("door-open"), 1);
  EXPECT_EQ(plays("Audio/spuerta.wav"), 0);
  tap("door-open");
  EXPECT_EQ(shown(), "E55INTBODEGA");
}

TEST_F(Cellar, StorehouseBannersReplaceEachOther) {
  enter("E55INTBODEGA");
  tap("shovel");
  wait(500);
  EXPECT_DOUBLE_EQ(band("shovel-found"), 0.7);
  tap("purple-bulb");
  EXPECT_DOUBLE_EQ(band("shovel-found"), 0);
  wait(300);
  EXPECT_DOUBLE_EQ(band("bulb-found"), 0.7);
  EXPECT_TRUE(game::flag("palaei"));
  EXPECT_TRUE(game::flag("bombillomei"));
  // Both taken: neither picture on the next entry.
  enter("E55INTBODEGA");
  EXPECT_FALSE(find("shovel")->visible);
  EXPECT_FALSE(find("purple-bulb")->visible);
}

TEST_F(Cellar, LampRemarkIsGuardedAndTheBulbLightsTheCellar) {
  enter("E57INTVINOS");
  g.audio().clearCalls();
  tap("lamp");
  wait(1000);
  EXPECT_DOUBLE_EQ(band("no-bulb"), 0.7);
  wait(4300);  // fading out since 5000 ms
  double fading = band("no-bulb");
  tap("lamp");  // not restarted while it fades
  EXPECT_LE(band("no-bulb"), fading);
  EXPECT_EQ(plays("Audio/luz.wav"), 0);
  wait(600);

  select("bombillom");
  tap("lamp");
  EXPECT_EQ(plays("Audio/luz.wav"), 1);
  EXPECT_TRUE(game::flag("lencendida"));
  EXPECT_FALSE(game::flag("bombillomei"));
  EXPECT_FALSE(g.inv().isOpen());
  wait(1900);
  EXPECT_EQ(plays("Audio/item.wav"), 0);
  EXPECT_LT(alpha("lit-cellar"), 1);
  wait(150);
  EXPECT_DOUBLE_EQ(alpha("lit-cellar"), 1);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  // Lit in this visit: the barrels already lead to the purple wall.
  tap("barrels");
  EXPECT_EQ(shown(), "E58PVINOSB");
}

TEST_F(Cellar, OrdinaryBarrelWallTurnsWithoutEndAndLeavesTheTrayAsItWas) {
  enter("E58PVINOSA");
  wait(300);
  EXPECT_DOUBLE_EQ(band("engraving"), 0.7);
  for (int n = 1; n <= 7; ++n) tap("lid-3");
  EXPECT_DOUBLE_EQ(find("lid-3")->rotation, 60);  // 60 ... 360, then 60 again
  EXPECT_EQ(plays("Audio/rotarb.wav"), 7);
  hold("pala");
  g.inv().abrirmanual();
  wait(300);
  tap(kBackX, kBackY);
  EXPECT_EQ(shown(), "E57INTVINOS");
  EXPECT_TRUE(g.inv().isOpen());
}

TEST_F(Cellar, PurpleBarrelWallIsSolvedByTheLastLidToStandUpright) {
  enter("E58PVINOSB");
  EXPECT_DOUBLE_EQ(find("lid-5")->rotation, 360);
  // Lid 5 turned away first, then back: five more touches.
  for (int n = 0; n < 6; ++n) tap("lid-5");
  const std::pair<const char*, int> touches[] = {{"lid-1", 3}, {"lid-2", 3}, {"lid-3", 4}, {"lid-6", 5}, {"lid-4", 3}};
  for (auto [lid, n] : touches)
    for (int i = 0; i < n; ++i) tap(lid);
  EXPECT_FALSE(game::flag("pbarrilesr"));
  g.audio().clearCalls();
  tap("lid-4");
  EXPECT_TRUE(game::flag("pbarrilesr"));
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_TRUE(find("shield")->visible);
  // The shield can be taken while the central lid still fades.
  wait(300);
  EXPECT_GT(alpha("central-lid"), 0);
  tap("shield");
  EXPECT_TRUE(game::flag("escudotomado"));
  EXPECT_TRUE(game::flag("escudoei"));
  wait(1000);
  EXPECT_DOUBLE_EQ(alpha("central-lid"), 0);
  // All upright again after a full turn of one lid: only the chime.
  g.audio().clearCalls();
  for (int n = 0; n < 6; ++n) tap("lid-2");
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  // Solved on entry: the lids stand at their start angles and do not turn.
  enter("E58PVINOSB");
  EXPECT_EQ(find("central-lid"), nullptr);
  EXPECT_FALSE(find("shield")->visible);
  tap("lid-1");
  EXPECT_DOUBLE_EQ(find("lid-1")->rotation, 180);
}

TEST_F(Cellar, WineShelfOpensThePassageAtOnceAndSlidesAway) {
  enter("E60BOTVINO");
  tap("empty-place");
  wait(300);
  EXPECT_DOUBLE_EQ(band("bottle-missing"), 0.7);
  EXPECT_EQ(find("passage"), nullptr);
  wait(3200);  // fading out over 1000 ms from 3000 ms
  EXPECT_GT(band("bottle-missing"), 0);
  EXPECT_LT(band("bottle-missing"), 0.7);
  wait(600);

  select("botella");
  g.audio().clearCalls();
  tap("empty-place");
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_TRUE(game::flag("panelva"));
  EXPECT_FALSE(game::flag("botellaei"));
  EXPECT_FALSE(g.inv().isOpen());
  ASSERT_NE(find("passage"), nullptr);
  wait(1480);  // 1500 ms: shrunk
  EXPECT_DOUBLE_EQ(find("shelf")->xScale, 0.95);
  EXPECT_EQ(plays("Audio/cemb.wav"), 0);
  wait(520);  // 2020 ms: sliding, with the stone's sound
  EXPECT_EQ(plays("Audio/cemb.wav"), 1);
  wait(3000);
  EXPECT_DOUBLE_EQ(x("shelf") + 346 / 2.0, -430);
  // The first passage shows the act-3 card, without footsteps.
  tap("passage");
  EXPECT_TRUE(game::flag("tcmostrado"));
  EXPECT_EQ(plays("Audio/spasosm.wav"), 0);
  EXPECT_EQ(shown(), "E61PORTONCI");
}

TEST_F(Cellar, WineShelfPlacedAndLeftStillShowsTheCardFirst) {
  elsewhere("E61PORTONC");
  loaded("panelva", "1");
  loaded("tcmostrado", "0");
  enter("E60BOTVINO");
  EXPECT_EQ(find("shelf"), nullptr);
  EXPECT_EQ(find("wall-cover"), nullptr);
  EXPECT_EQ(find("empty-place"), nullptr);
  tap("passage");
  EXPECT_EQ(shown(), "E61PORTONCI");
  wait(4500);  // the card leads on to the security door
  // Later passages play the footsteps and go straight to the security door.
  enter("E60BOTVINO");
  g.audio().clearCalls();
  tap("passage");
  EXPECT_EQ(plays("Audio/spasosm.wav"), 1);
  EXPECT_EQ(shown(), "E61PORTONC");
}

TEST_F(Cellar, CellarDoorOpensAtTheFirstTouchAndIsClosedOnEveryEntry) {
  enter("E56EVINOS");
  EXPECT_EQ(find("door-open"), nullptr);
  tap("door");
  EXPECT_EQ(shown(), "E56EVINOS");
  EXPECT_EQ(plays("Audio/spuerta.wav"), 1);
  wait(600);
  EXPECT_DOUBLE_EQ(alpha("door"), 0);
  enter("E56EVINOS");
  EXPECT_DOUBLE_EQ(alpha("door"), 1);
  EXPECT_EQ(find("door-open"), nullptr);
  tap("door");
  tap("door-open");
  EXPECT_EQ(shown(), "E57INTVINOS");
}

TEST_F(Cellar, DiaryEntryUnderTheBackArrowOpensNoPageOnceTheArrowLeaves) {
  // The third and fourth entries reach under the arrow's right edge.
  for (double y : {215.0, 245.0}) {
    enter("E55DIARIOB");
    g.audio().clearCalls();
    tap(85, y);
    EXPECT_EQ(shown(), "E55INTBODEGA") << y;
    EXPECT_FALSE(g.engine().scenes().popupOpen()) << y;
    EXPECT_EQ(plays("Audio/papel.wav"), 0) << y;
    wait(1000);
  }
  // Beside the arrow the same entry opens its page.
  enter("E55DIARIOB");
  tap(95, 215);
  EXPECT_EQ(g.engine().scenes().popupName(), "epnoviembre8");
}
