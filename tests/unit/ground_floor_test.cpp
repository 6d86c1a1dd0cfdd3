// The manor's ground floor in the whole game: the hall's drawn states and
// its two one-time slides, the emblem frame's slots, the card reader, the
// drawing room's painting and chip, the desk's statuette and book, the
// telephone's dial, the bowl, the kitchen's garden door and the bottle's
// message. The floor is played from a save line by
// tests/scripts/act1_ground_floor.txt; this file holds the details.

#include <string>

#include "core/game_state.h"
#include "tests/unit/act1_fixture.h"

using namespace patterns_testing;

namespace {

constexpr double kBackX = 59, kBackY = 229;

struct HallAndKitchen : Act1Scenes {
  void SetUp() override {
    Act1Scenes::SetUp();
    sounds({"Audio/pasos.wav", "Audio/cemb.wav", "Audio/ccaballero.wav", "Audio/ubip.wav", "Audio/libror.wav",
            "Audio/sdial.wav", "Audio/unlock.wav", "Audio/corcho.wav", "Audio/cerrada.wav", "Audio/spuerta.wav"});
  }
  bool has(const std::string& node) { return find(node) != nullptr; }
  bool showing(const std::string& node) {
    eng::Node* n = find(node);
    return n && n->visible && n->alpha > 0;
  }
  // Touches the finger hole of each digit in turn, as fast as a player can.
  void dial(const std::string& number) {
    for (char d : number) {
      const auto& c = kHoleCentres[d == '0' ? 9 : d - '1'];
      tap(c[0], c[1]);
    }
  }
  static constexpr double kHoleCentres[10][2] = {{326, 118},     {294, 90},     {260, 75},      {220.5, 77.5},
                                                 {184.5, 90.5},  {161, 124},    {159.5, 156.5}, {170.5, 189.5},
                                                 {204.5, 209.5}, {244.5, 220.5}};
};

}  // namespace

// ---------------------------------------------------------------- the hall

TEST_F(HallAndKitchen, HallDrawsEveryCombinationOfItsFieldsAndPlaysEachSlideOnce) {
  const char* fields[] = {"eabierto", "ecolocados", "emblema1", "emblema2", "animarp", "elevadora", "animare"};
  for (int bits = 0; bits < 128; ++bits) {
    auto on = [bits](int i) { return (bits >> i & 1) != 0; };
    bool eabierto = on(0), ecolocados = on(1), emblema1 = on(2), emblema2 = on(3), animarp = on(4), elevadora = on(5),
         animare = on(6);
    for (int i = 0; i < 7; ++i) loaded(fields[i], on(i) ? "1" : "0");
    loaded("emblema3", "1");  // never drawn in the hall
    enter("E07VESTIBULO");
    SCOPED_TRACE("fields " + std::to_string(bits));
    EXPECT_EQ(has("closed-elevator-door"), !eabierto);
    EXPECT_EQ(has("elevator-doorway"), eabierto);
    EXPECT_EQ(has("empty-frame"), !ecolocados);
    EXPECT_EQ(showing("frame-emblem-1"), !ecolocados && emblema1);
    EXPECT_EQ(showing("frame-emblem-2"), !ecolocados && emblema2);
    EXPECT_EQ(has("card-reader"), ecolocados);
    EXPECT_EQ(has("full-frame"), ecolocados && animarp);
    EXPECT_EQ(has("wall-cover"), ecolocados && animarp);
    EXPECT_EQ(game::num("animarp"), ecolocados ? 0 : animarp);  // taken only where it is played
    EXPECT_EQ(has("shaft-cover"), !elevadora);
    EXPECT_EQ(has("industrial-lift"), elevadora);
    if (elevadora && animare) {
      EXPECT_GT(find("industrial-lift")->y, 310);  // rising from below the screen's edge
    } else if (elevadora) {
      EXPECT_DOUBLE_EQ(find("industrial-lift")->y, 181);
    }
    EXPECT_EQ(game::num("animare"), elevadora ? 0 : animare);
  }
}

TEST_F(HallAndKitchen, TheFrameSlidesUnderTheWallWhileTheCardReaderTakesTouches) {
  loaded("ecolocados", "1");
  loaded("animarp", "1");
  loaded("elevadora", "1");
  loaded("animare", "1");
  g.audio().clearCalls();
  enter("E07VESTIBULO");
  double start = now() - 20;
  EXPECT_EQ(plays("Audio/cemb.wav"), 1);
  bool twice = false;
  for (const auto& c : g.audio().calls())
    if (c.find(" Audio/cemb.wav loops=1") != std::string::npos) twice = true;
  EXPECT_TRUE(twice) << "the grinding is heard twice in a row";
  at(start, 900);
  EXPECT_GT(find("industrial-lift")->y, 181);  // half way up
  EXPECT_LT(find("industrial-lift")->y, 320);
  at(start, 3000);
  EXPECT_GT(find("full-frame")->x, 117);
  EXPECT_LT(find("full-frame")->x, 280);
  EXPECT_DOUBLE_EQ(find("industrial-lift")->y, 181);
  tap(148, 155);  // the card reader, under the sliding frame
  EXPECT_EQ(shown(), "E09PANEL");
  wait(1000);
  tap(kBackX, 244);  // the reader's back arrow, (30,215)
  wait(1000);
  EXPECT_EQ(shown(), "E07VESTIBULO");
  EXPECT_FALSE(has("full-frame"));
  EXPECT_FALSE(has("wall-cover"));
  EXPECT_DOUBLE_EQ(find("industrial-lift")->y, 181);
}

TEST_F(HallAndKitchen, HallWaysAndTheStairsOverTheFrame) {
  elsewhere("E24HABITACIONES");
  enter("E07VESTIBULO");
  g.audio().clearCalls();
  tap(270, 150);  // where the stairs overlap the empty frame
  EXPECT_EQ(shown(), "E24HABITACIONES");
  EXPECT_EQ(plays("Audio/pasos.wav"), 1);
  wait(1000);
  struct Case {
    double x, y;
    const char* to;
    eng::Transition transition;
  } cases[] = {
      {45, 135, "E10SALA", eng::Transition::SlideFromLeft},
      {440, 150, "E18COMEDOR", eng::Transition::SlideFromRight},
      {170, 40, "E24HABITACIONES", eng::Transition::CrossFade},
      {160, 120, "E08EMBLEMAS", eng::Transition::CrossFade},
  };
  elsewhere("E18COMEDOR");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    enter("E07VESTIBULO");
    wait(1000);
    tap(c.x, c.y);
    EXPECT_EQ(shown(), c.to);
    EXPECT_EQ(g.engine().scenes().transitionView().kind, c.transition);
    wait(1000);
  }
  // With the elevator open, every touch on it leads to the final act's card.
  loaded("ecolocados", "1");
  loaded("eabierto", "1");
  for (int ride = 0; ride < 2; ++ride) {
    enter("E07VESTIBULO");
    wait(1000);
    tap(213, 160);
    EXPECT_EQ(shown(), "E75LAB1I");
    wait(4500);
  }
}

// ---------------------------------------------------------------- the emblem frame

TEST_F(HallAndKitchen, EmblemsFitOnlyTheirOwnSlotsAndTheLastOneCompletesTheFrame) {
  enter("E08EMBLEMAS");
  EXPECT_TRUE(game::flag("membm"));
  select("emb1");
  tap(244, 110);  // the second slot
  EXPECT_TRUE(g.inv().selected("emb1"));
  EXPECT_TRUE(game::flag("emb1ei"));
  wait(300);
  EXPECT_DOUBLE_EQ(up("hint"), 0.6);
  EXPECT_DOUBLE_EQ(up("inscription"), 0);  // the hint cleared it

  // The third emblem first: it stays, with no chime and no reload.
  g.inv().cierremanual();
  select("emb3");
  g.audio().clearCalls();
  tap(391, 110);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 1);
  EXPECT_EQ(plays("Audio/item.wav"), 0);
  EXPECT_TRUE(game::flag("emblema3"));
  EXPECT_FALSE(game::flag("emb3ei"));
  wait(400);
  EXPECT_DOUBLE_EQ(alpha("emblem-3"), 1);
  wait(1000);
  EXPECT_TRUE(has("slot-1"));  // not rebuilt
  EXPECT_FALSE(find("slot-3")->touchable);

  // The first emblem: its words can be read after the reload.
  select("emb1");  // the tray closed with the last use
  tap(90, 110);
  EXPECT_FALSE(game::flag("ecolocados"));
  wait(550);
  EXPECT_FALSE(has("slot-1"));
  EXPECT_TRUE(showing("emblem-1"));
  tap(90, 110);
  wait(300);
  EXPECT_DOUBLE_EQ(up("first-emblem-words"), 0.7);

  // The second, last: the chime, the slide marked, the frame reloaded full.
  select("emb2");
  g.audio().clearCalls();
  tap(244, 110);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_TRUE(game::flag("ecolocados"));
  EXPECT_TRUE(game::flag("animarp"));
  wait(550);
  for (const char* e : {"emblem-1", "emblem-2", "emblem-3"}) EXPECT_TRUE(showing(e)) << e;
  EXPECT_DOUBLE_EQ(up("inscription"), 0);  // only on the first visit
  tap(244, 110);
  wait(300);
  EXPECT_DOUBLE_EQ(up("second-emblem-words"), 0.7);
  tap(90, 110);  // the first emblem's words show too, on a band of their own
  wait(300);
  EXPECT_DOUBLE_EQ(up("first-emblem-words"), 0.7);
  EXPECT_DOUBLE_EQ(up("second-emblem-words"), 0.7);
}

TEST_F(HallAndKitchen, AnEmptySlotTouchedWhileAnEmblemsWordsAreUpReplacesThemWithTheHint) {
  loaded("membm", "1");
  loaded("emblema1", "1");
  enter("E08EMBLEMAS");
  tap(90, 110);
  wait(300);
  ASSERT_DOUBLE_EQ(up("first-emblem-words"), 0.7);
  tap(391, 110);
  EXPECT_DOUBLE_EQ(up("first-emblem-words"), 0);
  wait(300);
  EXPECT_DOUBLE_EQ(up("hint"), 0.6);
}

// ---------------------------------------------------------------- the card reader

TEST_F(HallAndKitchen, TheKeycardOpensTheElevatorAndAnythingElseIsRefusedEveryTime) {
  enter("E09PANEL");
  g.audio().clearCalls();
  tap(250, 90);
  wait(300);
  tap(250, 90);
  EXPECT_EQ(plays("Audio/wrong.wav"), 2);
  EXPECT_DOUBLE_EQ(up("needs-keycard"), 0.7);
  at(now() - 320, 3600);  // fading from 3500 ms after the first touch, not restarted
  EXPECT_LT(up("needs-keycard"), 0.7);

  select("card");
  g.audio().clearCalls();
  tap(250, 90);
  EXPECT_EQ(plays("Audio/ubip.wav"), 1);
  EXPECT_TRUE(showing("keycard"));
  EXPECT_TRUE(game::flag("teinsertada"));
  EXPECT_TRUE(game::flag("eabierto"));
  EXPECT_FALSE(game::flag("cardei"));
  EXPECT_FALSE(g.inv().isOpen());
  loaded("teinsertada", "1");
  enter("E09PANEL");
  EXPECT_TRUE(showing("keycard"));
  EXPECT_FALSE(has("card-slot"));
}

// ---------------------------------------------------------------- the drawing room

TEST_F(HallAndKitchen, TheOpenPaintingGivesTheChipAnywhereOnItOnce) {
  enter("E10SALA");
  EXPECT_FALSE(showing("open-painting"));
  tap(309, 60);
  wait(300);
  EXPECT_DOUBLE_EQ(up("painting-remark"), 0.7);

  loaded("cabierto", "1");
  enter("E10SALA");
  EXPECT_FALSE(has("closed-painting"));
  g.audio().clearCalls();
  tap(220, 110);  // the swung-open leaf, far from the chip
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_TRUE(game::flag("chiptomado"));
  EXPECT_TRUE(game::flag("chipei"));
  EXPECT_TRUE(g.inv().isOpen());
  tap(220, 110);
  EXPECT_EQ(plays("Audio/item.wav"), 1);

  loaded("chiptomado", "1");
  enter("E10SALA");
  EXPECT_TRUE(showing("open-painting"));
  EXPECT_FALSE(showing("chip"));
  g.audio().clearCalls();
  tap(250, 60);
  EXPECT_EQ(plays("Audio/item.wav"), 0);
  EXPECT_DOUBLE_EQ(up("chip-found"), 0);
}

TEST_F(HallAndKitchen, TheStatuetteOpensTheCompartmentAndTheBookCanBeTakenOnceItShows) {
  enter("E11ESCRIBA");
  tap(240, 100);
  wait(300);
  EXPECT_DOUBLE_EQ(up("desk-remark"), 0.7);
  select("caballero");
  g.audio().clearCalls();
  double placed = touch(240, 100);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 1);
  EXPECT_TRUE(game::flag("caballero"));
  EXPECT_FALSE(game::flag("caballeroei"));
  EXPECT_FALSE(find("desk")->touchable);
  at(placed, 250);
  EXPECT_DOUBLE_EQ(alpha("statuette"), 1);
  EXPECT_EQ(plays("Audio/libror.wav"), 1);
  EXPECT_DOUBLE_EQ(alpha("red-book"), 0);
  tap(255, 245);  // not yet shown: no book
  EXPECT_FALSE(game::flag("librotomado"));
  at(placed, 800);
  EXPECT_GT(alpha("red-book"), 0);
  tap(255, 245);
  EXPECT_TRUE(game::flag("librotomado"));
  EXPECT_TRUE(game::flag("librorei"));
  EXPECT_FALSE(visible("red-book"));
  EXPECT_DOUBLE_EQ(up("desk-remark"), 0);  // the find cleared it at once
  at(placed, 1400);
  EXPECT_DOUBLE_EQ(alpha("compartment"), 1);
  EXPECT_FALSE(visible("red-book"));
}

TEST_F(HallAndKitchen, TheDeskLeftBeforeTheBookWasTakenShowsItAtOnce) {
  enter("E11ESCRIBA");
  select("caballero");
  tap(240, 100);
  tap(kBackX, kBackY);
  EXPECT_EQ(shown(), "E10SALA");
  wait(1000);
  EXPECT_TRUE(showing("statuette"));  // on the drawing room's desk too
  tap(40, 150);
  wait(1000);
  EXPECT_EQ(shown(), "E11ESCRIBA");
  EXPECT_DOUBLE_EQ(alpha("statuette"), 1);
  EXPECT_DOUBLE_EQ(alpha("compartment"), 1);
  EXPECT_DOUBLE_EQ(alpha("red-book"), 1);
  tap(255, 245);
  EXPECT_TRUE(game::flag("librorei"));
}

// ---------------------------------------------------------------- the telephone

TEST_F(HallAndKitchen, AWrongNumberGivesNoDialToneAndAFreshEntryAfterTheReload) {
  enter("E12TELEFONO");
  g.audio().clearCalls();
  dial("12345678");
  double ninth = touch(204.5, 209.5);
  EXPECT_EQ(plays("Audio/sdial.wav"), 9);
  wait(300);
  EXPECT_DOUBLE_EQ(up("no-dial-tone"), 0.7);
  EXPECT_DOUBLE_EQ(up("latch-opened"), 0.7);  // the one band they share
  EXPECT_DOUBLE_EQ(banner("latch-opened").line(0)->alpha, 0);
  dial("7");  // the count is nine: nothing
  EXPECT_EQ(plays("Audio/sdial.wav"), 9);
  at(ninth, 3450);
  EXPECT_LT(up("no-dial-tone"), 0.1);  // fading out from 3000 ms
  at(ninth, 3600);
  EXPECT_EQ(shown(), "E12TELEFONO");
  EXPECT_FALSE(game::flag("cabierto"));
  // Rebuilt: the right number now only lacks the live line.
  g.audio().clearCalls();
  loaded("sactivado", "1");
  dial("716293740");
  EXPECT_TRUE(game::flag("cabierto"));
}

TEST_F(HallAndKitchen, TheNumberOpensTheLatchOnlyWithTheLineAlive) {
  enter("E12TELEFONO");
  g.audio().clearCalls();
  dial("716293740");
  EXPECT_EQ(plays("Audio/sdial.wav"), 9);
  wait(4000);
  EXPECT_FALSE(game::flag("cabierto"));  // dead: nothing shows, sounds or reloads
  EXPECT_DOUBLE_EQ(up("no-dial-tone"), 0);
  EXPECT_EQ(plays("Audio/unlock.wav"), 0);
  dial("1");
  EXPECT_EQ(plays("Audio/sdial.wav"), 9);  // and the dial takes no more digits

  loaded("sactivado", "1");
  enter("E12TELEFONO");
  dial("71629374");
  double last = touch(244.5, 220.5);
  EXPECT_TRUE(game::flag("cabierto"));
  at(last, 950);
  EXPECT_DOUBLE_EQ(up("latch-opened"), 0);
  EXPECT_EQ(plays("Audio/unlock.wav"), 0);
  at(last, 1250);
  EXPECT_DOUBLE_EQ(up("latch-opened"), 0.7);
  EXPECT_EQ(plays("Audio/unlock.wav"), 1);
  at(last, 4600);
  EXPECT_DOUBLE_EQ(up("latch-opened"), 0);
  EXPECT_EQ(shown(), "E12TELEFONO");

  // Open: every hole only turns the dial, on any channel.
  enter("E12TELEFONO");
  g.audio().clearCalls();
  dial("0000000000");
  EXPECT_EQ(plays("Audio/sdial.wav"), 10);
  for (const auto& c : g.audio().calls()) EXPECT_NE(c.rfind("play 5 ", 0), 0u) << c;
}

TEST_F(HallAndKitchen, TheDialTurnsAndEachDigitCountsHoweverTheFingerMoves) {
  enter("E12TELEFONO");
  g.audio().clearCalls();
  tap(244.5, 220.5);  // the first digit, a 0: on effect channel 5
  bool onFive = false;
  for (const auto& c : g.audio().calls())
    if (c.rfind("play 5 Audio/sdial.wav ", 0) == 0) onFive = true;
  EXPECT_TRUE(onFive);
  wait(150);
  eng::Node* dialPicture = find("dial");
  EXPECT_GT(dialPicture->rotation, 0);
  EXPECT_LE(dialPicture->rotation, 18);
  wait(700);
  EXPECT_DOUBLE_EQ(dialPicture->rotation, 0);
  // A short drag, a drag past the finger stop, one backwards, one that began
  // off the holes and ends on one: three more digits, not four.
  g.app().drag(326, 118, 330, 124, 100);
  g.app().drag(294, 90, 300, 230, 200);
  g.app().drag(260, 75, 150, 40, 200);
  g.app().drag(420, 300, 220.5, 77.5, 200);
  wait(20);
  EXPECT_EQ(plays("Audio/sdial.wav"), 4);
  dial("4567");
  wait(300);
  dial("9");  // nine digits now: "012345679" is a wrong number
  wait(300);
  EXPECT_DOUBLE_EQ(up("no-dial-tone"), 0.7);
}

TEST_F(HallAndKitchen, EightDigitsAndTheBackArrowLoseTheEntry) {
  loaded("sactivado", "1");
  enter("E12TELEFONO");
  dial("71629374");
  tap(kBackX, kBackY);
  EXPECT_EQ(shown(), "E10SALA");
  wait(1000);
  tap(296, 160);
  wait(1000);
  ASSERT_EQ(shown(), "E12TELEFONO");
  dial("0");  // would complete the number if the entry had been kept
  EXPECT_FALSE(game::flag("cabierto"));
  enter("E12TELEFONO");
  dial("716293740");
  EXPECT_TRUE(game::flag("cabierto"));
}

// ---------------------------------------------------------------- the bowl

TEST_F(HallAndKitchen, TheBowlsKeyInEnglishHasAOneLineBannerAndTheNoteOpensAgain) {
  game::setText("idioma", "en");
  enter("E13TAZON");
  EXPECT_EQ(find(patterns::kBackgroundNode)->kind(), eng::Node::Kind::Image);
  EXPECT_EQ(static_cast<eng::Image*>(find(patterns::kBackgroundNode))->file, "Graficos/E13TAZONBGi.jpg");
  tap(394, 231);
  wait(50);
  EXPECT_TRUE(g.engine().scenes().popupOpen());
  tap(446, 39);
  wait(300);
  EXPECT_FALSE(g.engine().scenes().popupOpen());
  tap(250, 245);
  EXPECT_TRUE(game::flag("trebol"));
  EXPECT_TRUE(game::flag("llavearmei"));
  wait(300);
  EXPECT_EQ(banner("key-found").line(0)->text(), "I found a small golden key");
  EXPECT_EQ(banner("key-found").line(1)->text(), "");
  at(now() - 320, 4000 + 1500 + 50);
  EXPECT_DOUBLE_EQ(up("key-found"), 0);
  tap(394, 231);
  wait(50);
  EXPECT_TRUE(g.engine().scenes().popupOpen());
}

// ---------------------------------------------------------------- the kitchen

TEST_F(HallAndKitchen, TheSilverKeyOpensTheGardenDoorWhichShowsTheActCardOnce) {
  enter("E22COCINA");
  g.audio().clearCalls();
  tap(232, 110);
  wait(300);
  tap(232, 110);
  EXPECT_EQ(plays("Audio/cerrada.wav"), 2);
  EXPECT_DOUBLE_EQ(up("door-locked"), 0.7);
  tap(196, 209);  // the drawers clear the lock's remark at once
  EXPECT_DOUBLE_EQ(up("door-locked"), 0);
  wait(300);
  tap(427, 110);  // and the stove the drawers'
  EXPECT_DOUBLE_EQ(up("drawers-remark"), 0);
  wait(300);
  EXPECT_DOUBLE_EQ(up("stove-remark"), 0.7);

  select("llavep");
  g.audio().clearCalls();
  tap(232, 110);
  EXPECT_EQ(plays("Audio/spuerta.wav"), 1);
  EXPECT_TRUE(game::flag("pcabierta"));
  EXPECT_FALSE(game::flag("llavepei"));
  wait(300);  // the door still fading: the doorway leads out already
  EXPECT_GT(alpha("door"), 0);
  tap(232, 110);
  EXPECT_TRUE(game::flag("tjmostrado"));
  EXPECT_EQ(shown(), "E38JARDINESI");
  wait(5000);

  enter("E22COCINA");
  EXPECT_FALSE(visible("door"));
  tap(232, 110);  // the card has been shown: straight into the gardens
  EXPECT_EQ(shown(), "E38JARDINES");
}

// ---------------------------------------------------------------- the bottle

TEST_F(HallAndKitchen, TheCorkscrewUncorksTheBottleTheMessageIsPhotographedAndNoted) {
  enter("E23BOTELLA");
  g.audio().clearCalls();
  tap(240, 120);
  wait(300);
  EXPECT_DOUBLE_EQ(up("hint"), 0.6);
  EXPECT_EQ(plays("Audio/corcho.wav"), 0);
  select("scorchos");
  double uncorked = touch(240, 120);
  EXPECT_EQ(plays("Audio/corcho.wav"), 1);
  EXPECT_TRUE(game::flag("babierta"));
  EXPECT_FALSE(game::flag("scorchosei"));
  at(uncorked, 450);
  EXPECT_DOUBLE_EQ(alpha("message"), 0);
  EXPECT_EQ(plays("Audio/papel.wav"), 0);
  at(uncorked, 560);
  EXPECT_EQ(plays("Audio/papel.wav"), 1);
  EXPECT_FALSE(game::flag("pista4a"));
  at(uncorked, 1050);
  EXPECT_DOUBLE_EQ(alpha("message"), 1);
  EXPECT_TRUE(game::flag("pista4a"));
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  EXPECT_DOUBLE_EQ(up("hint"), 0);
  at(uncorked, 1300);
  EXPECT_DOUBLE_EQ(up("note"), 0.7);

  // Back again: the message at once, no photo, no note, no touch but the arrow.
  enter("E23BOTELLA");
  g.audio().clearCalls();
  EXPECT_DOUBLE_EQ(alpha("message"), 1);
  EXPECT_FALSE(has("bottle"));
  tap(240, 120);
  wait(400);
  EXPECT_DOUBLE_EQ(up("note"), 0);
  EXPECT_DOUBLE_EQ(up("hint"), 0);
  EXPECT_EQ(plays("Audio/foto.wav"), 0);
}

TEST_F(HallAndKitchen, TheBottleLeftBeforeItsMessageShowedTakesThePhotoOnTheNextVisit) {
  enter("E23BOTELLA");
  select("scorchos");
  tap(240, 120);
  tap(kBackX, kBackY);
  EXPECT_EQ(shown(), "E22COCINA");
  wait(2000);
  EXPECT_TRUE(game::flag("babierta"));
  EXPECT_FALSE(game::flag("pista4a"));  // its timeline went with the scene
  g.audio().clearCalls();
  tap(319, 195);
  wait(700);
  EXPECT_EQ(shown(), "E23BOTELLA");
  EXPECT_TRUE(game::flag("pista4a"));
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  EXPECT_DOUBLE_EQ(up("note"), 0.7);
}
