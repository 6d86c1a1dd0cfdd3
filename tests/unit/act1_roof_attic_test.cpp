// The roof room, the attic rooms, the painting's pose lock and the treasure
// map: the pose lock's rules, then the scenes in the whole game. The road
// through them is played by tests/scripts/act1_roof_attic_es.txt; this file
// holds what a script cannot see.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "act1/pose_lock.h"
#include "tests/unit/patterns_fixture.h"

using namespace act1::pose;

namespace {

constexpr auto figure = figureOf;

}  // namespace

TEST(PoseLock, LimbsAndSelectorGoRoundInThrees) {
  EXPECT_EQ(next(Way::Both), Way::Up);
  EXPECT_EQ(next(Way::Up), Way::Down);
  EXPECT_EQ(next(Way::Down), Way::Both);
  EXPECT_EQ(next(next(next(Way::Both))), Way::Both);
  EXPECT_EQ(next(Selector::Top), Selector::Middle);
  EXPECT_EQ(next(Selector::Middle), Selector::Bottom);
  EXPECT_EQ(next(Selector::Bottom), Selector::Top);
}

TEST(PoseLock, SelectorPointsByItsCentre) {
  EXPECT_EQ(boltPointedAt(selectorCentreY(Selector::Top)), 1);
  EXPECT_EQ(boltPointedAt(selectorCentreY(Selector::Middle)), 2);
  EXPECT_EQ(boltPointedAt(selectorCentreY(Selector::Bottom)), 3);
  struct Case {
    double y;
    int bolt;
  };
  for (Case c : {Case{84.9, 1}, Case{85, 2}, Case{155, 2}, Case{155.1, 3}})
    EXPECT_EQ(boltPointedAt(c.y), c.bolt) << "at y " << c.y;
}

TEST(PoseLock, ABoltOpensOnlyToItsPoseWhileTheSelectorPointsAtIt) {
  const Way U = Way::Up, D = Way::Down, B = Way::Both;
  const double top = selectorCentreY(Selector::Top), middle = selectorCentreY(Selector::Middle),
               bottom = selectorCentreY(Selector::Bottom);
  const std::array<bool, 3> none{false, false, false};
  struct Case {
    const char* what;
    Figure figure;
    double selector;
    std::array<bool, 3> open;
    std::optional<int> opens;
  };
  const Case cases[] = {
      {"bolt 1's pose, selector at the top", figure(U, D, D, D), top, none, 1},
      {"bolt 2's pose, selector in the middle", figure(D, U, U, D), middle, none, 2},
      {"bolt 3's pose, selector at the bottom", figure(U, U, U, U), bottom, none, 3},
      {"bolt 2's pose, selector at the top", figure(D, U, U, D), top, none, std::nullopt},
      {"bolt 1's pose, selector in the middle", figure(U, D, D, D), middle, none, std::nullopt},
      {"bolt 2's pose, bolt 2 already open", figure(D, U, U, D), middle, {false, true, false}, std::nullopt},
      {"bolt 3's pose, the others open", figure(U, U, U, U), bottom, {true, true, false}, 3},
      {"the starting figure", figure(B, B, B, B), top, none, std::nullopt},
      {"one limb off bolt 1's pose", figure(U, D, D, B), top, none, std::nullopt},
      {"left and right swapped", figure(D, U, D, D), top, none, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(boltThatOpens(c.figure, c.selector, c.open), c.opens) << c.what;
}

// ---------------------------------------------------------------- the scenes

namespace {

using namespace patterns_testing;
using patterns::Banner;

// Points inside the scenes' spots.
constexpr double kProjectorX = 400, kProjectorY = 150;
constexpr double kStairsX = 50, kStairsY = 220;
constexpr double kRoofDoorX = 44, kRoofDoorY = 136;
constexpr double kAtticDoorX = 373, kAtticDoorY = 90;
constexpr double kFilmX = 308, kFilmY = 218;
constexpr double kPaintingX = 261, kPaintingY = 60;
constexpr double kBackX = 59, kBackY = 229;

struct RoofAttic : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const char* wav :
         {"Audio/cerrada.wav", "Audio/projector.wav", "Audio/bip.wav", "Audio/pasos.wav", "Audio/ccaballero.wav",
          "Audio/spasosm.wav", "Audio/spuerta.wav", "Audio/tile.wav", "Audio/palanca.wav"})
      game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
    // Long enough that its 21 plays outlast a projection.
    game_testing::writeWav(std::filesystem::path(extraAssets) / "Audio/projector.wav", 2000);
    // Plain stand-ins for the neighbours, so that these tests see this floor alone.
    elsewhere("E24HABITACIONES");
    elsewhere("E31ESTUDIO");
  }
  // A field as a save line holds it after a load: as text.
  void loaded(game::Field field, const char* value) { game::state().setValue(field, game::Value::text(value)); }
  double alpha(const std::string& name) {
    eng::Node* node = find(name);
    if (!node) ADD_FAILURE() << "no object " << name << " in " << shown();
    return node ? node->alpha : -1;
  }
  // Whether a banner's band is up (or on its way up or down).
  bool up(const std::string& name) { return alpha(name + "-band") > 0; }
  double now() { return g.engine().now(); }
  // A touch, returning the clock at its end.
  double touch(double x, double y) {
    g.app().tap(x, y);
    return now();
  }
  // Runs the clock on to `ms` after `start`.
  void at(double start, double ms) {
    if (double left = start + ms - now(); left > 0) wait(left);
  }
  int plays(const std::string& file, int channel) {
    std::string head = "play " + std::to_string(channel) + " " + file + " ";
    int n = 0;
    for (const auto& c : g.audio().calls()) n += c.rfind(head, 0) == 0;
    return n;
  }
  using PatternsTest::plays;

  // The roof room with the bulb and the film fitted on an earlier visit.
  void armedRoofRoom() {
    loaded("bombillocolocado", "1");
    loaded("filmcolocado", "1");
    enter("E30AZOTEA");
    g.audio().clearCalls();
  }
  // The frames that show, as the digits and letters they cast.
  std::string framesUp() {
    std::string out;
    const char* names = "5917AB";
    for (int i = 0; i < 6; ++i)
      if (alpha("frame-" + std::to_string(i + 1)) > 0) out += names[i];
    return out;
  }
};

}  // namespace

// ---- the projector

TEST_F(RoofAttic, ProjectorRunCastsTheCodeDigitByDigitThenPhotographsTheLastFrame) {
  armedRoofRoom();
  EXPECT_EQ(alpha("fitted-bulb"), 1);
  EXPECT_EQ(alpha("fitted-film"), 1);
  double touched = touch(kProjectorX, kProjectorY);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 1);
  EXPECT_EQ(plays("Audio/item.wav"), 0);

  // Times from the touch; the projection starts 2000 ms after it.
  struct Moment {
    double ms;
    const char* frames;
    int vactivado;
    int bips;
    int pista4b;
  };
  const Moment moments[] = {
      {1950, "", 0, 0, 0},        {2100, "5", 1, 1, 0},      {5100, "59", 1, 2, 0},      {8100, "591", 1, 3, 0},
      {11100, "5917", 1, 4, 0},   {14100, "5917A", 1, 4, 0}, {17100, "5917AB", 1, 4, 0}, {20950, "5917AB", 1, 4, 0},
      {21100, "5917AB", 1, 4, 1}, {22100, "", 1, 4, 1},
  };
  for (const Moment& m : moments) {
    at(touched, m.ms);
    SCOPED_TRACE(m.ms);
    EXPECT_EQ(framesUp(), m.frames);
    EXPECT_EQ(game::num("vactivado"), m.vactivado);
    EXPECT_EQ(plays("Audio/bip.wav"), m.bips);
    EXPECT_EQ(game::num("pista4b"), m.pista4b);
    EXPECT_EQ(g.audio().file(15), m.vactivado ? "Audio/projector.wav" : "");
  }
  // The first bip on any free channel, the other three on channel 5; the
  // running sound once and 20 times more on channel 15.
  EXPECT_EQ(plays("Audio/bip.wav", 5), 3);
  EXPECT_EQ(plays("Audio/projector.wav", 15), 1);
  bool twentyRepeats = false;
  for (const auto& c : g.audio().calls()) twentyRepeats |= c.rfind("play 15 Audio/projector.wav loops=20 ", 0) == 0;
  EXPECT_TRUE(twentyRepeats);
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
}

TEST_F(RoofAttic, FrameBFadesOutFromWhereItsFadeInHadGot) {
  armedRoofRoom();
  double start = touch(kProjectorX, kProjectorY) + 2000;
  at(start, 18000);
  double before = alpha("frame-6");
  EXPECT_NEAR(before, 0.75, 0.03);
  at(start, 18500);
  double during = alpha("frame-6");
  at(start, 18990);
  EXPECT_LT(during, before);
  EXPECT_LT(alpha("frame-6"), during);  // the fade-in's last stretch does not pull it back up
  at(start, 19900);
  EXPECT_LT(alpha("frame-6"), 0.1);
  EXPECT_GT(alpha("frame-1"), 0);
}

TEST_F(RoofAttic, ATouchDuringAProjectionRestartsTheSoundButCastsNoSecondSequence) {
  armedRoofRoom();
  double first = touch(kProjectorX, kProjectorY);
  at(first, 6000);
  double second = touch(kProjectorX, kProjectorY);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 2);
  at(second, 2100);
  EXPECT_EQ(plays("Audio/projector.wav", 15), 2);
  at(first, 30000);
  EXPECT_EQ(plays("Audio/bip.wav"), 4);
  EXPECT_EQ(framesUp(), "");
  // Run again once the screen is dark: the frames come again, the photo does not.
  double third = touch(kProjectorX, kProjectorY);
  at(third, 2100);
  EXPECT_EQ(framesUp(), "5");
  at(third, 25000);
  EXPECT_EQ(plays("Audio/bip.wav"), 8);
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  EXPECT_EQ(game::num("pista4b"), 1);
}

TEST_F(RoofAttic, LeavingAtAnyStageOfTheRunEndsIt) {
  // Times from the run's touch: pending, at each cue, and in the last fade.
  struct Leave {
    double ms;
    const char* by;
  };
  // A tap ends a frame after it begins: these leave just before a cue is due.
  const Leave leaves[] = {{500, "stairs"},    {1970, "stairs"},  {2100, "stairs"},   {4970, "stairs"},
                          {7970, "stairs"},   {10970, "stairs"}, {12500, "stairs"},  {16000, "stairs"},
                          {20970, "stairs"},  {21500, "stairs"}, {1970, "notebook"}, {4970, "notebook"},
                          {20970, "notebook"}};
  for (const Leave& l : leaves) {
    SCOPED_TRACE(std::string(l.by) + " at " + std::to_string(l.ms));
    game::set("vactivado", 0);
    game::set("pista4b", 0);
    armedRoofRoom();
    double touched = touch(kProjectorX, kProjectorY);
    at(touched, l.ms);
    bool stairs = std::string(l.by) == "stairs";
    if (stairs) g.app().tap(kStairsX, kStairsY);
    else g.app().tap(40, 28);  // the overlay's notebook button
    EXPECT_EQ(plays("Audio/pasos.wav"), stairs ? 1 : 0);
    if (stairs) {
      EXPECT_EQ(g.audio().file(5), "");
      EXPECT_EQ(g.audio().file(15), "");
    }
    double vactivado = game::num("vactivado"), photo = game::num("pista4b");
    g.audio().clearCalls();
    wait(25000);
    EXPECT_EQ(g.audio().file(5), "");
    EXPECT_EQ(g.audio().file(15), "");
    EXPECT_NE(shown(), "E30AZOTEA");
    for (const auto& c : g.audio().calls()) EXPECT_NE(c.rfind("play ", 0), 0u) << c;
    EXPECT_EQ(game::num("vactivado"), vactivado);
    EXPECT_EQ(game::num("pista4b"), photo);
  }
}

TEST_F(RoofAttic, BulbFirstThenFilmArmTheProjectorForTheNextTouch) {
  enter("E30AZOTEA");
  select("bombillo");
  g.audio().clearCalls();
  double fitted = touch(kProjectorX, kProjectorY);
  EXPECT_EQ(game::num("bombillocolocado"), 1);
  EXPECT_EQ(game::num("bombilloei"), 0);
  EXPECT_FALSE(g.inv().selected("bombillo"));
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 2);  // the fitting's click and the remark's
  EXPECT_EQ(alpha("bulb-hint"), 0);
  at(fitted, 250);
  EXPECT_EQ(alpha("fitted-bulb"), 1);
  at(fitted, 600);
  EXPECT_TRUE(up("film-missing"));
  EXPECT_FALSE(up("bulb-missing"));

  select("film");
  g.audio().clearCalls();
  double armed = touch(kProjectorX, kProjectorY);
  EXPECT_EQ(game::num("filmcolocado"), 1);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 1);  // the fitting's click; no remark
  at(armed, 2500);
  EXPECT_EQ(game::num("vactivado"), 0);  // the touch that armed it did not run it

  double ran = touch(kProjectorX, kProjectorY);
  at(ran, 2100);
  EXPECT_EQ(game::num("vactivado"), 1);
  EXPECT_EQ(framesUp(), "5");
}

TEST_F(RoofAttic, RemarksNameWhatIsMissingAndNeverShowWithTheLockedDoors) {
  enter("E30AZOTEA");
  g.audio().clearCalls();
  double first = touch(kProjectorX, kProjectorY);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 1);
  at(first, 250);
  EXPECT_FALSE(up("nothing-fitted"));  // it comes up after 300 ms
  at(first, 600);
  EXPECT_TRUE(up("nothing-fitted"));
  EXPECT_EQ(alpha("bulb-hint"), 0);
  EXPECT_EQ(alpha("film-hint"), 0);

  // The film fitted while the first remark is up: it goes at once, and the
  // bulb's remark follows.
  select("film");
  touch(kProjectorX, kProjectorY);
  EXPECT_EQ(alpha("nothing-fitted-band"), 0);
  wait(600);
  EXPECT_TRUE(up("bulb-missing"));

  // The locked door clears the projector's remark, with the locked sound on every touch.
  g.audio().clearCalls();
  tap(kRoofDoorX, kRoofDoorY);
  EXPECT_EQ(alpha("bulb-missing-band"), 0);
  EXPECT_TRUE(up("door-locked"));
  tap(kRoofDoorX, kRoofDoorY);
  EXPECT_EQ(plays("Audio/cerrada.wav"), 2);
  // And the projector's remark clears the door's.
  wait(4600);
  touch(kProjectorX, kProjectorY);
  wait(600);
  EXPECT_TRUE(up("bulb-missing"));
  EXPECT_FALSE(up("door-locked"));
  EXPECT_EQ(shown(), "E30AZOTEA");
}

// ---- the attic rooms

TEST_F(RoofAttic, HandrailOpensTheDoorAndOnlyTheNextTouchGoesThrough) {
  enter("E34CUARTOS");
  g.audio().clearCalls();
  double pulled = touch(kAtticDoorX, kAtticDoorY);
  EXPECT_EQ(plays("Audio/spuerta.wav"), 1);
  EXPECT_EQ(plays("Audio/cerrada.wav"), 1);
  EXPECT_EQ(game::num("pcuartoa"), 1);
  EXPECT_EQ(shown(), "E34CUARTOS");
  at(pulled, 310);
  EXPECT_EQ(alpha("open-door"), 1);
  at(pulled, 450);
  EXPECT_FALSE(up("handrail-removed"));
  at(pulled, 800);
  EXPECT_TRUE(up("handrail-removed"));
  tap(kAtticDoorX, kAtticDoorY);
  EXPECT_EQ(plays("Audio/spuerta.wav"), 1);
  EXPECT_EQ(shown(), "E30AZOTEA");
  // The roof room now shows the door open, and it leads back.
  wait(1000);
  EXPECT_TRUE(find("open-door")->visible);
  EXPECT_EQ(find("door"), nullptr);
  tap(kRoofDoorX, kRoofDoorY);
  EXPECT_EQ(shown(), "E34CUARTOS");
}

TEST_F(RoofAttic, AtticDrawnFromTheFieldsAfterALoad) {
  loaded("pcuartoa", "1");
  loaded("filmtomado", "1");
  loaded("dabierto", "1");
  enter("E34CUARTOS");
  EXPECT_EQ(game::num("E34CUARTOSV"), 1);
  EXPECT_EQ(alpha("open-door"), 1);
  EXPECT_FALSE(find("film")->visible);
  EXPECT_TRUE(find("small-map")->visible);
  EXPECT_EQ(find("door"), nullptr);
  // The small map lies on the painting: a touch there leads to the painting.
  tap(259, 56);
  EXPECT_EQ(shown(), "E35OSPREL");
}

TEST_F(RoofAttic, FilmTakenWithItsBannerWhichClearsTheHandrailsBanner) {
  enter("E34CUARTOS");
  EXPECT_FALSE(find("small-map")->visible);
  double pulled = touch(kAtticDoorX, kAtticDoorY);
  at(pulled, 800);
  EXPECT_TRUE(up("handrail-removed"));
  g.audio().clearCalls();
  double taken = touch(kFilmX, kFilmY);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_EQ(game::num("filmtomado"), 1);
  EXPECT_EQ(game::num("filmei"), 1);
  EXPECT_TRUE(g.inv().isOpen());
  EXPECT_EQ(alpha("handrail-removed-band"), 0);
  at(taken, 100);
  EXPECT_GT(alpha("film"), 0);  // it fades over 200 ms
  at(taken, 220);
  EXPECT_EQ(alpha("film"), 0);
  EXPECT_TRUE(up("film-found"));
}

TEST_F(RoofAttic, NoteOpensOverTheAtticAndLeavesItAsItWas) {
  enter("E34CUARTOS");
  g.audio().clearCalls();
  tap(202, 240);
  EXPECT_EQ(plays("Audio/papel.wav"), 1);
  EXPECT_TRUE(g.engine().scenes().popupOpen());
  EXPECT_EQ(g.engine().scenes().popupName(), "EP13MAYORDOMO2");
  EXPECT_EQ(game::text("escena"), "E34CUARTOS");
  EXPECT_FALSE(g.inv().isOpen());
}

// ---- the pose lock

namespace {

// Touches on the figure and the lock.
constexpr double kLeftArm[] = {100, 87}, kRightArm[] = {261, 87}, kLeftLeg[] = {130, 240}, kRightLeg[] = {227, 240};
constexpr double kSelector[] = {374.5, 75};

}  // namespace

struct PoseLockScene : RoofAttic {
  void limb(const double (&at)[2], int taps = 1) {
    for (int i = 0; i < taps; ++i) {
      g.app().tap(at[0], at[1]);
      wait(150);
    }
  }
  // The selector moves at once, so the next tap must find it where it went.
  void selectorTo(int position) {
    static const double kY[] = {75, 145, 213};
    for (int i = 0; i < position; ++i) tap(kSelector[0], kY[i]);
  }
};

TEST_F(PoseLockScene, ABoltOpensOnlyOnALimbChangeWhileTheSelectorPointsAtIt) {
  enter("E35OSPREL");
  // Bolt 2's pose with the selector at the top opens nothing.
  limb(kRightArm, 2);
  limb(kLeftArm, 1);
  limb(kRightLeg, 1);
  limb(kLeftLeg, 2);
  EXPECT_EQ(game::num("lock2a"), 0);
  g.audio().clearCalls();
  selectorTo(1);
  EXPECT_EQ(plays("Audio/tile.wav"), 1);
  wait(300);
  EXPECT_EQ(game::num("lock2a"), 0);
  // Three taps on one limb bring it back: the third opens bolt 2.
  limb(kLeftArm, 2);
  EXPECT_EQ(game::num("lock2a"), 0);
  g.app().tap(kLeftArm[0], kLeftArm[1]);
  wait(60);
  EXPECT_EQ(game::num("lock2a"), 0);  // the check comes when the swap has ended
  wait(60);
  EXPECT_EQ(game::num("lock2a"), 1);
  EXPECT_EQ(plays("Audio/palanca.wav"), 1);
  wait(310);
  EXPECT_EQ(find("bolt-2")->x, 363);
  EXPECT_EQ(find("bolt-1")->x, 398);
  // The same pose again opens nothing more.
  g.audio().clearCalls();
  limb(kLeftArm, 3);
  EXPECT_EQ(plays("Audio/palanca.wav"), 0);
  EXPECT_EQ(plays("Audio/tile.wav"), 3);
}

TEST_F(PoseLockScene, TheLastBoltSolvesTheLockWhenItHasSlid) {
  loaded("lock1a", "1");
  loaded("lock2a", "1");
  enter("E35OSPREL");
  EXPECT_EQ(find("bolt-1")->x, 363);
  EXPECT_EQ(find("bolt-3")->x, 398);
  EXPECT_EQ(alpha("map-piece"), 0);
  selectorTo(2);
  limb(kRightArm);
  limb(kLeftArm);
  limb(kRightLeg);
  g.audio().clearCalls();
  g.app().tap(kLeftLeg[0], kLeftLeg[1]);
  wait(120);
  EXPECT_EQ(game::num("lock3a"), 1);
  EXPECT_EQ(game::num("dabierto"), 0);
  EXPECT_EQ(plays("Audio/item.wav"), 0);
  wait(300);
  EXPECT_EQ(game::num("dabierto"), 1);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  wait(220);
  EXPECT_EQ(alpha("map-frame"), 1);
  // The figure still moves in this visit, and opens nothing.
  g.audio().clearCalls();
  limb(kLeftArm);
  EXPECT_EQ(plays("Audio/tile.wav"), 1);
  EXPECT_EQ(plays("Audio/palanca.wav"), 0);
  tap(184, 170);  // the map piece
  EXPECT_EQ(shown(), "E36MAPA");
}

TEST_F(PoseLockScene, ReenteringKeepsTheOpenBoltsAndStartsTheFigureAfresh) {
  loaded("lock1a", "1");
  enter("E35OSPREL");
  limb(kLeftArm);
  tap(kBackX, kBackY);
  EXPECT_EQ(shown(), "E34CUARTOS");
  wait(1000);
  tap(kPaintingX, kPaintingY);
  wait(1000);
  EXPECT_EQ(find("bolt-1")->x, 363);
  EXPECT_EQ(find("bolt-2")->x, 398);
  EXPECT_EQ(alpha("left-arm-both"), 1);
  EXPECT_EQ(alpha("left-arm-up"), 0);
  EXPECT_EQ(find("selector")->y, 75 - 24);

  // Solved: the map shows and the figure and the selector are dead.
  loaded("lock2a", "1");
  loaded("lock3a", "1");
  loaded("dabierto", "1");
  enter("E35OSPREL");
  for (const char* b : {"bolt-1", "bolt-2", "bolt-3"}) EXPECT_EQ(find(b)->x, 363) << b;
  EXPECT_EQ(alpha("map-frame"), 1);
  EXPECT_EQ(alpha("map-piece"), 1);
  g.audio().clearCalls();
  limb(kRightArm);
  limb(kRightLeg);
  tap(kSelector[0], kSelector[1]);
  EXPECT_EQ(plays("Audio/tile.wav"), 0);
  EXPECT_EQ(alpha("right-arm-both"), 1);
}

// ---- the treasure map

TEST_F(RoofAttic, TreasureMapPhotographedOnTheFirstVisitOnly) {
  g.audio().clearCalls();
  enter("E36MAPA");
  EXPECT_EQ(game::text("escena"), "E36MAPA");
  EXPECT_EQ(game::num("pista3a"), 1);
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  EXPECT_EQ(game::savePosition("E36MAPAV"), 0);
  // The banner is guarded: a second touch while it is up does not restart it.
  double first = touch(240, 200);
  at(first, 1000);
  tap(240, 200);
  at(first, 2600);
  EXPECT_LT(alpha("treasure-map-band"), 0.7);
  at(first, 3100);
  EXPECT_EQ(alpha("treasure-map-band"), 0);
  tap(kBackX, kBackY);
  EXPECT_EQ(shown(), "E35OSPREL");
  g.audio().clearCalls();
  wait(1000);
  enter("E36MAPA");
  EXPECT_EQ(plays("Audio/foto.wav"), 0);
}
