// The manor's upper floor in the whole game: the landing's doors and ways,
// the wardrobe and the blue book, the bed's remark, the disc mechanism, the
// team photo, the statuette, the letter and the bulb, the study's greeting
// and ladder, the wall map and the destinations list. The road through them
// is played by tests/scripts/act1_upper_floor.txt; this file holds what a
// script cannot see (sounds counted, timings, states after a load).

#include <string>
#include <vector>

#include "tests/unit/act1_fixture.h"

using namespace patterns_testing;

namespace {

// Plays the upper floor's scenes by touching fixed canvas points, then reads back the screen
// shown, the pictures' alpha, the remarks, the sounds and the saved fields. A test sets the fields
// first and enters the scene afterwards, because a scene is drawn from them as it is built.
// touch() returns a time that at() counts from, so timings hold from that touch however many steps
// lie between. Sounds are counted from the last clearCalls(), which therefore stands just before
// the action under test.
struct Pt {
  double x, y;
};

// Points inside the scenes' hotspots and pictures.
constexpr Pt kBack{59, 229};
constexpr Pt kSteelDoor{58, 130}, kLeftDoor{266, 147}, kRightDoor{337, 155};
constexpr Pt kStairsUp{177, 128}, kRightEdge{432, 131}, kStairsDown{220, 300};
constexpr Pt kWardrobe{446, 60}, kBook{446, 140}, kInsideNote{385, 86}, kMaidsNote{366, 205};
constexpr Pt kBed{190, 180};
// Both points share their x; the disc test tells an inner touch from a ring touch by y alone, so
// the two y values must stay different.
constexpr Pt kInnerDisc{248, 160}, kRingOnly{248, 72};
constexpr Pt kPhoto{240, 110};
constexpr Pt kStatuette{125, 124}, kLetter{143, 231}, kBulb{368, 171};
// In E28HABITACIONP this same point lies on the bathroom door, which the letter's test relies on.
constexpr Pt kPageClose{446, 39};  // the document page's close button
constexpr Pt kLadder{420, 100}, kBookshelf{190, 220}, kWallMap{292, 48}, kDesk{292, 130};
// Each point lies 20 inside its cell's corner: C4 is the cell at 160,198. In the order C4, C2, F2,
// F4 the cells carry the digits 3, 1, 4 and 2, which is the map's code. A1 is a plain cell,
// counted as 0.
constexpr Pt kCellC4{180, 218}, kCellC2{180, 117}, kCellF2{331, 117}, kCellF4{331, 218}, kCellA1{79, 67};
constexpr Pt kLever{231, 140};
constexpr Pt kList{388, 140};
constexpr Pt kNotebookButton{42, 27};

struct UpperFloor : Act1Scenes {
  void SetUp() override {
    Act1Scenes::SetUp();
    sounds({"Audio/pmetal.wav", "Audio/pasos.wav", "Audio/smetal.wav", "Audio/closet.wav", "Audio/tile.wav",
            "Audio/escalera.wav", "Audio/spasosm.wav", "Audio/palanca.wav", "Audio/slupa.wav"});
    // The neighbours other floors bring, as plain screens to arrive at.
    for (const char* next : {"E07VESTIBULO", "E30AZOTEA", "E34CUARTOS"}) elsewhere(next);
    // Drops what the set-up itself caused, so that a test that enters one scene can count its
    // sounds without clearing first.
    g.audio().clearCalls();
  }
  // Declaring tap and touch here hides the inherited versions that take x and y, so the calls
  // inside name their class; without it they would not find them.
  void tap(Pt p) { PatternsTest::tap(p.x, p.y); }
  double touch(Pt p) { return Act1Scenes::touch(p.x, p.y); }
  eng::Transition transition() { return g.engine().scenes().transitionView().kind; }
  // A missing node gives -1, which no disc can have, since their angles run from 45 to 360. The
  // check then fails plainly instead of reading through null.
  double rotation(const std::string& name) {
    eng::Node* node = find(name);
    return node ? node->rotation : -1;
  }
  // How many channels play the file now.
  int playing(const std::string& file) {
    // Counts the channels that hold the file at this moment, where plays() counts how often it was
    // started; two starts on one channel would give 2 there and 1 here.
    int n = 0;
    for (int c = 0; c < eng::kChannelCount; ++c)
      if (g.audio().file(c) == file) ++n;
    return n;
  }
  void tapCells(std::initializer_list<Pt> cells) {
    for (Pt c : cells) tap(c);
  }
};

// ---------------------------------------------------------------- the landing

TEST_F(UpperFloor, LandingIsDrawnWithEveryDoorShutAndTheLampLitOnlyOnceTheSteelDoorIsReleased) {
  for (const char* released : {"0", "1"}) {
    loaded("paabierta", released);
    enter("E24HABITACIONES");
    SCOPED_TRACE(released);
    EXPECT_EQ(visible("lamp"), std::string(released) == "1");
    EXPECT_DOUBLE_EQ(alpha("steel-door-closed"), 1);
    // The open side doors are in the scene from the start at alpha 0, ready to be faded in,
    // whereas the steel door has no open picture at all: opening it fades the closed one away.
    EXPECT_DOUBLE_EQ(alpha("left-open-door"), 0);
    EXPECT_DOUBLE_EQ(alpha("right-open-door"), 0);
    EXPECT_EQ(find("steel-door-open"), nullptr);
  }
}

TEST_F(UpperFloor, LandingDoorsOpenOnTheFirstTouchAndLeadThroughOnTheSecond) {
  struct Door {
    Pt at;
    const char* picture;
    // The side doors' open picture goes from 0 to 1, the steel door's closed picture from 1 to 0.
    double opened;  // the picture's alpha once open
    const char* sound;
    double fadeMs;
    const char* room;
  };
  const std::vector<Door> doors{
      {kLeftDoor, "left-open-door", 1, "Audio/puerta.wav", 200, "E26HABITACIONI"},
      {kRightDoor, "right-open-door", 1, "Audio/puerta.wav", 200, "E25HABITACIOND"},
      {kSteelDoor, "steel-door-closed", 0, "Audio/pmetal.wav", 800, "E31ESTUDIO"},
  };
  // Without this the steel door would only knock, and could not be tested alongside the other two.
  loaded("paabierta", "1");
  for (const auto& d : doors) {
    SCOPED_TRACE(d.room);
    enter("E24HABITACIONES");
    g.audio().clearCalls();
    double first = touch(d.at);
    wait(20);
    EXPECT_EQ(plays(d.sound), 1);
    EXPECT_EQ(shown(), "E24HABITACIONES");
    // Fifty past the fade's length: 250 ms after the touch for the side doors, 850 for the steel
    // one.
    at(first, d.fadeMs + 50);
    EXPECT_DOUBLE_EQ(alpha(d.picture), d.opened);
    tap(d.at);
    EXPECT_EQ(shown(), d.room);
    EXPECT_EQ(transition(), eng::Transition::CrossFade);
    // Still 1 after the second touch: walking through makes no door sound.
    EXPECT_EQ(plays(d.sound), 1);
    // Lets the change of screen finish before the next round enters the landing.
    wait(1000);
  }
  // The way through is live as soon as the first touch has ended.
  enter("E24HABITACIONES");
  // No wait between the two touches, so the second one comes while the door is still fading open.
  tap(kLeftDoor);
  tap(kLeftDoor);
  EXPECT_EQ(shown(), "E26HABITACIONI");
}

TEST_F(UpperFloor, ShutSteelDoorKnocksOnEveryTouchAndRemarksOnce) {
  enter("E24HABITACIONES");
  g.audio().clearCalls();
  double first = touch(kSteelDoor);
  // Spreads the three touches over some 600 ms. Were the remark restarted by each, its whole fade
  // would come that much later than the times checked below, which count from the first touch.
  wait(300);
  tap(kSteelDoor);
  wait(300);
  tap(kSteelDoor);
  EXPECT_EQ(plays("Audio/smetal.wav"), 3);
  EXPECT_EQ(shown(), "E24HABITACIONES");
  // Not restarted by the later touches: it fades at the first one's time.
  at(first, 4400);
  EXPECT_DOUBLE_EQ(up("steel-door-shut"), 0.7);
  at(first, 5050);
  EXPECT_DOUBLE_EQ(up("steel-door-shut"), 0);
}

TEST_F(UpperFloor, LandingLeadsUpDownAndAlongTheCorridor) {
  struct Way {
    Pt at;
    const char* target;
    eng::Transition transition;
    // The stairs are heard, the corridor's slide is silent; the 0 checks that no footsteps slip in
    // there.
    int steps;  // footsteps played
  };
  const std::vector<Way> ways{
      {kStairsUp, "E30AZOTEA", eng::Transition::CrossFade, 1},
      {kRightEdge, "E28HABITACIONP", eng::Transition::SlideFromRight, 0},
      {kStairsDown, "E07VESTIBULO", eng::Transition::Fade, 1},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.target);
    enter("E24HABITACIONES");
    g.audio().clearCalls();
    tap(w.at);
    EXPECT_EQ(shown(), w.target);
    EXPECT_EQ(transition(), w.transition);
    EXPECT_EQ(plays("Audio/pasos.wav"), w.steps);
    wait(1000);
  }
}

// Only the release of the door is saved, not that it stands open. Each time the landing is built
// the door is drawn shut, so it takes two touches again.
TEST_F(UpperFloor, SteelDoorFoundOpenIsShutAgainAfterComingBack) {
  loaded("paabierta", "1");
  enter("E24HABITACIONES");
  EXPECT_TRUE(visible("lamp"));
  tap(kSteelDoor);
  tap(kSteelDoor);
  wait(1000);
  ASSERT_EQ(shown(), "E31ESTUDIO");
  tap(kBack);
  wait(1000);
  ASSERT_EQ(shown(), "E24HABITACIONES");
  EXPECT_DOUBLE_EQ(alpha("steel-door-closed"), 1);
  tap(kSteelDoor);
  // Longer than the 800 ms fade: the one touch has opened the door by now but must not have led
  // through it.
  wait(900);
  EXPECT_EQ(shown(), "E24HABITACIONES");
}

// ---------------------------------------------------------------- the bedrooms

TEST_F(UpperFloor, WardrobeRefusesAnotherItemAndLeavesItSelected) {
  enter("E25HABITACIOND");
  select("lupa");
  g.audio().clearCalls();
  double first = touch(kWardrobe);
  wait(20);
  EXPECT_EQ(plays("Audio/ccerrada.wav"), 1);
  EXPECT_GT(up("wardrobe-locked"), 0);
  EXPECT_TRUE(g.inv().selected("lupa"));
  // The wrong item neither opens the wardrobe nor is used up or let go.
  EXPECT_EQ(game::num("armarioa"), 0);
  // The locked sound on every touch; the remark is not restarted.
  at(first, 1000);
  tap(kWardrobe);
  EXPECT_EQ(plays("Audio/ccerrada.wav"), 2);
  at(first, 4550);
  // Already fading at 4550 ms from the first touch. Had the touch at 1000 ms restarted the remark,
  // it would still stand at its full 0.7 here.
  EXPECT_LT(up("wardrobe-locked"), 0.7);
}

TEST_F(UpperFloor, GoldenKeyOpensTheWardrobeAndALaterTouchTakesTheBookClearingTheRemark) {
  enter("E25HABITACIOND");
  EXPECT_FALSE(visible("open-wardrobe"));
  EXPECT_FALSE(visible("blue-book"));
  // While the wardrobe is shut its inside note does not exist, rather than being hidden, so
  // nothing there can be touched.
  EXPECT_EQ(find("inside-note"), nullptr);
  tap(kWardrobe);  // the remark goes up
  select("llavearm");
  g.audio().clearCalls();
  tap(kWardrobe);
  EXPECT_EQ(plays("Audio/closet.wav"), 1);
  EXPECT_EQ(game::num("armarioa"), 1);
  // The key is spent: it leaves the inventory and the tray closes with it.
  EXPECT_EQ(game::num("llavearmei"), 0);
  EXPECT_FALSE(g.inv().isOpen());
  EXPECT_TRUE(visible("open-wardrobe"));
  EXPECT_TRUE(visible("blue-book"));
  EXPECT_NE(find("inside-note"), nullptr);
  // That touch took no book.
  EXPECT_EQ(game::num("libroatomado"), 0);
  // Opening with the key leaves the earlier remark up; it is taking the book that clears it, two
  // lines below.
  EXPECT_GT(up("wardrobe-locked"), 0);
  tap(kBook);
  EXPECT_DOUBLE_EQ(up("wardrobe-locked"), 0);
  EXPECT_GT(up("blue-book-found"), 0);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  // Two fields change together: libroatomado says the book has left the wardrobe, and libroaei
  // that it is now held. The first decides whether it is drawn on a later visit.
  EXPECT_EQ(game::num("libroatomado"), 1);
  EXPECT_EQ(game::num("libroaei"), 1);
  EXPECT_TRUE(g.inv().isOpen());
  wait(250);
  EXPECT_DOUBLE_EQ(alpha("blue-book"), 0);
}

TEST_F(UpperFloor, RightHandBedroomAfterALoadShowsTheWardrobeAsItWasLeft) {
  loaded("armarioa", "1");
  for (const char* taken : {"0", "1"}) {
    SCOPED_TRACE(taken);
    loaded("libroatomado", taken);
    enter("E25HABITACIOND");
    EXPECT_TRUE(visible("open-wardrobe"));
    EXPECT_EQ(visible("blue-book"), std::string(taken) == "0");
    // Once opened, the wardrobe has no closed part to touch, so the key is not asked for again.
    EXPECT_EQ(find("wardrobe"), nullptr);
    g.audio().clearCalls();
    tap(kInsideNote);
    EXPECT_EQ(plays("Audio/papel.wav"), 1);
    EXPECT_EQ(g.engine().scenes().popupName(), "EP10SIRVIENTA2");
    // The page has to go before the next round enters the room, and the wait gives it time to
    // close.
    tap(kPageClose);
    wait(300);
  }
  tap(kMaidsNote);
  EXPECT_EQ(g.engine().scenes().popupName(), "EP09SIRVIENTA1");
  // A page laid over the room does not record itself as the saved screen; the room below stays the
  // one to continue from.
  EXPECT_EQ(game::text("escena"), "E25HABITACIOND");
}

TEST_F(UpperFloor, BedRemarkIsGuardedAndFadesOutOverASecondAndAHalf) {
  enter("E26HABITACIONI");
  double first = touch(kBed);
  wait(300);
  EXPECT_DOUBLE_EQ(up("bed"), 0.6);
  at(first, 1000);
  tap(kBed);
  // Half of the 1500 ms fade, so about half of 0.6, or 0.3, is left. If the touch at 1000 ms had
  // restarted the remark, it would hold at 0.6 until 5500.
  at(first, 4500 + 750);
  EXPECT_GT(up("bed"), 0.2);
  EXPECT_LT(up("bed"), 0.4);
  at(first, 4500 + 1550);
  EXPECT_DOUBLE_EQ(up("bed"), 0);
}

// ---------------------------------------------------------------- the discs

// Touches on the inner disc (which the ring covers) and on the ring alone.
std::vector<Pt> touches(int inner, int ring, int innerAfter = 0) {
  // The order matters, as each inner touch moves the ring as well: the inner touches come first,
  // then those on the ring, then any last inner ones.
  std::vector<Pt> out(inner, kInnerDisc);
  out.insert(out.end(), ring, kRingOnly);
  out.insert(out.end(), innerAfter, kInnerDisc);
  return out;
}

TEST_F(UpperFloor, DiscsTurnTheRingWithTheInnerDiscAndLockUpright) {
  struct Case {
    const char* name;
    std::vector<Pt> touches;
    bool locks;
    double inner = 0, ring = 0;  // where they stand when it does not lock
  };
  // The inner disc starts at 225 and the ring at 270. Three inner touches take the disc through
  // 270 and 315 to 360, and the ring through 315 and 360 to 45. Seven more on the ring bring it
  // from 45 to 360, and the mechanism locks.
  const std::vector<Case> cases{
      {"inner disc three times", touches(3, 0), false, 360, 45},
      {"ring upright first", touches(0, 2), false, 225, 360},
      {"ring upright, then the inner disc turns it on", touches(0, 2, 1), false, 270, 45},
      {"inner disc seven times", touches(7, 0), false, 180, 225},
      {"inner disc upright, ring seven times", touches(3, 7), true},
      {"inner disc upside down, ring three times", touches(7, 3), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rounds share one game, and a round that locks leaves both fields set; without the reset
    // the next would begin with a solved mechanism.
    game::set("puzzler", 0);
    game::set("pista2b", 0);
    enter("E26PUZZLE");
    g.audio().clearCalls();
    Scene* before = scene();
    int ticks = 0;
    for (size_t i = 0; i < c.touches.size(); ++i) {
      // Asked before each touch, so a case that locks does so on its last touch and not earlier.
      EXPECT_EQ(game::num("puzzler"), 0) << "before touch " << i + 1;
      tap(c.touches[i]);
      // One tile sound for each piece that turns: two ring touches and one inner touch make 1 + 1
      // + 2 = 4.
      ticks += c.touches[i].y == kInnerDisc.y ? 2 : 1;  // the inner disc turns the ring too
    }
    EXPECT_EQ(plays("Audio/tile.wav"), ticks);
    if (!c.locks) {
      EXPECT_DOUBLE_EQ(rotation("inner-disc"), c.inner);
      EXPECT_DOUBLE_EQ(rotation("middle-ring"), c.ring);
      EXPECT_EQ(game::num("puzzler"), 0);
      EXPECT_EQ(scene(), before);
      continue;
    }
    // The last touch locks it: the chime, and the mechanism built again upright.
    EXPECT_EQ(game::num("puzzler"), 1);
    EXPECT_EQ(plays("Audio/item.wav"), 1);
    // A different scene object shows that the screen was built again. The old pointer is only
    // compared, never followed, since its scene has been replaced.
    EXPECT_NE(scene(), before);
    // Upright also for the solution that locked with the inner disc at 180: the rebuilt scene
    // shows the solved position, not the one reached.
    EXPECT_DOUBLE_EQ(rotation("inner-disc"), 360);
    EXPECT_DOUBLE_EQ(rotation("middle-ring"), 360);
  }
}

TEST_F(UpperFloor, LockedMechanismShowsItsRemarkAndPhotoOnceThenTheRemarkOnly) {
  loaded("puzzler", "1");
  loaded("pista2b", "0");
  enter("E26PUZZLE");
  EXPECT_GT(up("mechanism"), 0);
  // Set as the photo is taken, and the reason the later visit below takes none.
  EXPECT_EQ(game::num("pista2b"), 1);
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  // Touching it while the remark is up neither turns, sounds nor restarts it.
  wait(1000);
  g.audio().clearCalls();
  tap(kInnerDisc);
  tap(kRingOnly);
  // No call of any kind, not merely no play: a touch during the remark leaves the sound alone.
  EXPECT_TRUE(g.audio().calls().empty());
  EXPECT_DOUBLE_EQ(rotation("inner-disc"), 360);
  wait(5500);
  EXPECT_DOUBLE_EQ(up("mechanism"), 0);
  // With the remark gone a touch brings it back, so the guard lasts only as long as the remark is
  // up.
  tap(kRingOnly);
  EXPECT_GT(up("mechanism"), 0);
  // A later visit: the remark again, no photo.
  tap(kBack);
  wait(1000);
  g.audio().clearCalls();
  enter("E26PUZZLE");
  EXPECT_GT(up("mechanism"), 0);
  EXPECT_EQ(plays("Audio/foto.wav"), 0);
}

TEST_F(UpperFloor, TeamPhotoIsPhotographedOnTheFirstVisitAndRemarksOnlyOnATouch) {
  enter("E27PORRISTAS");
  EXPECT_EQ(game::num("pista1b"), 1);
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  // The photo is taken on entering, but the remark waits for a touch.
  EXPECT_DOUBLE_EQ(up("photo"), 0);
  tap(kPhoto);
  EXPECT_GT(up("photo"), 0);
  // The back arrow leaves the tray as it was.
  g.inv().abrirmanual();
  wait(300);
  tap(kBack);
  EXPECT_EQ(shown(), "E26HABITACIONI");
  EXPECT_EQ(transition(), eng::Transition::Fade);
  EXPECT_TRUE(g.inv().isOpen());
  wait(1000);
  g.audio().clearCalls();
  enter("E27PORRISTAS");
  EXPECT_EQ(plays("Audio/foto.wav"), 0);
}

// ---------------------------------------------------------------- the main bedroom and the bathroom

TEST_F(UpperFloor, StatuetteAndBulbAreTakenOnceAndNotDrawnAgain) {
  struct PickUp {
    const char* scene;
    Pt at;
    const char* picture;
    // The taken field decides whether the picture is drawn, the held field whether the item is in
    // the inventory. They are separate because an item can be used up and must still not come back
    // to its place.
    const char* taken;
    const char* held;
    const char* banner;
  };
  const std::vector<PickUp> pickUps{
      {"E28HABITACIONP", kStatuette, "statuette", "caballerotomado", "caballeroei", "statuette-found"},
      {"E29BANO", kBulb, "bulb", "bombillot", "bombilloei", "bulb-found"},
  };
  for (const auto& p : pickUps) {
    SCOPED_TRACE(p.scene);
    enter(p.scene);
    g.audio().clearCalls();
    tap(p.at);
    EXPECT_EQ(plays("Audio/item.wav"), 1);
    EXPECT_GT(up(p.banner), 0);
    // The field names come from the table above at run time, so they go through Field::computed
    // rather than being passed as literals.
    EXPECT_EQ(game::num(game::Field::computed(p.taken)), 1);
    EXPECT_EQ(game::num(game::Field::computed(p.held)), 1);
    EXPECT_TRUE(g.inv().isOpen());
    wait(150);
    EXPECT_DOUBLE_EQ(alpha(p.picture), 0);
    tap(p.at);
    // Still 1: the spot gives nothing more once its picture has faded, even before the scene is
    // built again.
    EXPECT_EQ(plays("Audio/item.wav"), 1);
    enter(p.scene);
    EXPECT_FALSE(visible(p.picture));
  }
}

TEST_F(UpperFloor, ClosingTheLetterOverTheBathroomDoorOnlyCloses) {
  enter("E28HABITACIONP");
  g.audio().clearCalls();
  tap(kLetter);
  EXPECT_EQ(plays("Audio/papel.wav"), 1);
  ASSERT_EQ(g.engine().scenes().popupName(), "EP08CARTA");
  // The close button lies over the door to the bathroom. The page must keep this touch for itself,
  // or closing the letter would also leave the room.
  tap(kPageClose);
  wait(500);
  EXPECT_FALSE(g.engine().scenes().popupOpen());
  EXPECT_EQ(shown(), "E28HABITACIONP");
  // The door itself still leads to the bathroom.
  tap(kPageClose);
  EXPECT_EQ(shown(), "E29BANO");
}

// ---------------------------------------------------------------- the study

TEST_F(UpperFloor, StudyGreetsTheFirstVisitOnlyAndTheBookshelfReplacesTheGreeting) {
  enter("E31ESTUDIO");
  EXPECT_GT(up("first-visit"), 0);
  EXPECT_EQ(game::num("mestudio"), 1);
  wait(1000);
  tap(kBookshelf);
  EXPECT_DOUBLE_EQ(up("first-visit"), 0);
  EXPECT_GT(up("bookshelf"), 0);
  enter("E31ESTUDIO");
  // Time enough for a greeting to have started to show, if one were wrongly given again.
  wait(300);
  EXPECT_DOUBLE_EQ(up("first-visit"), 0);
}

TEST_F(UpperFloor, LadderComesDownOnceAfterTheLeverAndLeadsUpFromTheStart) {
  // Before the lever: no ladder, and the map leads on.
  enter("E31ESTUDIO");
  tap(kLadder);
  EXPECT_EQ(shown(), "E31ESTUDIO");
  EXPECT_FALSE(visible("lever"));

  // escaleraa says the lever has let the ladder down; aea says its descent has been shown. The
  // descent runs when the first is set and the second is not.
  loaded("escaleraa", "1");
  g.audio().clearCalls();
  enter("E31ESTUDIO");
  double built = now();
  EXPECT_EQ(plays("Audio/escalera.wav"), 1);
  // Already set as the scene is built, not when the ladder arrives, so leaving halfway does not
  // make it come down again.
  EXPECT_EQ(game::num("aea"), 1);
  EXPECT_TRUE(visible("lever"));
  at(built, 950);
  // The ladder waits at its top position for about the first second. At 3500 it is on its way, and
  // by 6050 it rests at 0.
  EXPECT_DOUBLE_EQ(find("ladder")->y, -210);
  at(built, 3500);
  EXPECT_GT(find("ladder")->y, -210);
  EXPECT_LT(find("ladder")->y, 0);
  // The map no longer reacts; the desk still leads to the list.
  tap(kWallMap);
  EXPECT_EQ(shown(), "E31ESTUDIO");
  at(built, 6050);
  EXPECT_DOUBLE_EQ(find("ladder")->y, 0);
  tap(kDesk);
  EXPECT_EQ(shown(), "E33COORDENADAS");
  wait(1000);

  // Left while coming down, it is found down, without the sound.
  g.audio().clearCalls();
  // Puts the descent back to not yet shown, so that it runs once more and can be left midway.
  loaded("aea", "0");
  enter("E31ESTUDIO");
  wait(2000);
  // Two seconds in, the ladder is still moving, and it can be climbed all the same.
  tap(kLadder);
  EXPECT_EQ(plays("Audio/spasosm.wav"), 1);
  EXPECT_EQ(shown(), "E34CUARTOS");
  wait(1000);
  g.audio().clearCalls();
  enter("E31ESTUDIO");
  EXPECT_EQ(plays("Audio/escalera.wav"), 0);
  EXPECT_DOUBLE_EQ(find("ladder")->y, 0);
}

// ---------------------------------------------------------------- the wall map

TEST_F(UpperFloor, WallMapTakesTheListsOrderOnceTheListIsReadAndOpensOnTheLever) {
  // Stands for the list having been read with the glass; without it the right four cells are
  // turned down.
  loaded("lupausada", "1");
  enter("E32MAPA");
  g.audio().clearCalls();
  // Digits 3, 1 and 4; the fourth touch adds 2 and completes 3142. It is made with touch() because
  // the panels and the remark are timed from it.
  tapCells({kCellC4, kCellC2, kCellF2});
  double fourth = touch(kCellF4);
  wait(20);
  EXPECT_EQ(plays("Audio/tile.wav"), 4);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_EQ(game::num("mresuelto"), 1);
  EXPECT_TRUE(visible("raised-lever"));
  at(fourth, 500);
  // The left panel slides from 204 to 153, and half a second in it is somewhere between.
  EXPECT_GT(find("left-panel")->x, 153);
  EXPECT_LT(find("left-panel")->x, 204);
  at(fourth, 950);
  // The remark waits for the panels: not up yet at 950, at its full 0.7 by 1250, when both panels
  // are at rest.
  EXPECT_DOUBLE_EQ(up("lever"), 0);
  at(fourth, 1250);
  EXPECT_DOUBLE_EQ(find("left-panel")->x, 153);
  EXPECT_DOUBLE_EQ(find("right-panel")->x, 309);
  EXPECT_DOUBLE_EQ(up("lever"), 0.7);
  // The cells keep their marks and count no more.
  EXPECT_DOUBLE_EQ(alpha("cell-f4"), 0.5);
  g.audio().clearCalls();
  tap(kCellA1);
  EXPECT_DOUBLE_EQ(alpha("cell-a1"), 0);
  EXPECT_EQ(plays("Audio/tile.wav"), 0);
  // The lever: the two pictures swap and the ladder is let down, once.
  tap(kLever);
  EXPECT_EQ(plays("Audio/palanca.wav"), 1);
  EXPECT_EQ(game::num("escaleraa"), 1);
  // One touch at once, while the pictures are still changing, and one after they have changed;
  // neither may sound the lever a second time.
  tap(kLever);
  wait(250);
  tap(kLever);
  EXPECT_EQ(plays("Audio/palanca.wav"), 1);
  EXPECT_DOUBLE_EQ(alpha("raised-lever"), 0);
  EXPECT_DOUBLE_EQ(alpha("pulled-lever"), 1);
}

TEST_F(UpperFloor, WallMapTurnsDownAnyOtherFourTouchesWithTwoErrorsAcrossItsReload) {
  struct Case {
    const char* name;
    std::vector<Pt> cells;
    const char* listRead;
  };
  const std::vector<Case> cases{
      {"the code before the list was read", {kCellC4, kCellC2, kCellF2, kCellF4}, "0"},
      {"a plain cell", {kCellC4, kCellC2, kCellF2, kCellA1}, "1"},
      {"one cell four times", {kCellC4, kCellC4, kCellC4, kCellC4}, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loaded("lupausada", c.listRead);
    enter("E32MAPA");
    Scene* before = scene();
    g.audio().clearCalls();
    for (Pt cell : c.cells) tap(cell);
    EXPECT_EQ(plays("Audio/wrong.wav"), 2);
    // Both errors sound at once, each on its own channel, so building the map again does not cut
    // off the first.
    EXPECT_EQ(playing("Audio/wrong.wav"), 2);
    EXPECT_NE(scene(), before);
    EXPECT_EQ(game::num("mresuelto"), 0);
    EXPECT_TRUE(g.audio().faults().empty());
    // Rebuilt clear, counting from nothing.
    for (const char* cell : {"cell-c4", "cell-c2", "cell-f2", "cell-f4", "cell-a1"}) EXPECT_DOUBLE_EQ(alpha(cell), 0);
    tap(kCellC2);
    // The new map still takes touches: its cells are marked afresh.
    EXPECT_DOUBLE_EQ(alpha("cell-c2"), 0.5);
    wait(1000);
  }
}

TEST_F(UpperFloor, WallMapLeftAfterThreeTouchesStartsAgainClear) {
  loaded("lupausada", "1");
  enter("E32MAPA");
  // These three are right, so if the entry outlived the visit, the single touch on F4 below would
  // complete the code and solve the map.
  tapCells({kCellC4, kCellC2, kCellF2});
  tap(kBack);
  wait(1000);
  ASSERT_EQ(shown(), "E31ESTUDIO");
  tap(kWallMap);
  wait(1000);
  EXPECT_DOUBLE_EQ(alpha("cell-c4"), 0);
  // One touch completes nothing: the entry starts from empty.
  tap(kCellF4);
  EXPECT_EQ(game::num("mresuelto"), 0);
  EXPECT_EQ(scene()->sceneName(), "E32MAPA");
}

TEST_F(UpperFloor, SolvedMapResumedAfterTheLeverShowsItRaisedAndPullsAgain) {
  loaded("mresuelto", "1");
  // The pull is saved as escaleraa, but the map does not draw itself from it: the lever is raised
  // again, and pulling it leaves the field at 1.
  loaded("escaleraa", "1");
  enter("E32MAPA");
  EXPECT_TRUE(visible("raised-lever"));
  EXPECT_FALSE(visible("left-panel"));
  // A solved map is built open, without the cells, so no code can be entered on it.
  EXPECT_EQ(find("cell-c4"), nullptr);
  g.audio().clearCalls();
  tap(kLever);
  EXPECT_EQ(plays("Audio/palanca.wav"), 1);
  EXPECT_EQ(game::num("escaleraa"), 1);
}

// ---------------------------------------------------------------- the destinations list

TEST_F(UpperFloor, ListWithoutTheGlassEarnsItsRemarkSilently) {
  enter("E33COORDENADAS");
  g.audio().clearCalls();
  double first = touch(kList);
  wait(250);
  EXPECT_DOUBLE_EQ(up("list"), 0.7);
  EXPECT_EQ(banner("list").lines().size(), 3u);
  at(first, 1000);
  // This touch must not restart the remark; the end checked next counts from the first one.
  tap(kList);
  at(first, 6550);
  EXPECT_DOUBLE_EQ(up("list"), 0);
  // With another item selected: the same remark, and the item stays selected.
  select("llavearm");
  g.audio().clearCalls();
  tap(kList);
  EXPECT_GT(up("list"), 0);
  EXPECT_TRUE(g.inv().selected("llavearm"));
  // Looking back from position 0 makes rfind match only at the start, so this fails for a call
  // that begins with "play ". Other calls to the audio are allowed.
  for (const auto& c : g.audio().calls()) EXPECT_NE(c.rfind("play ", 0), 0u) << c;
}

TEST_F(UpperFloor, GlassLaysTheLensAndItsClueIsPhotographedAsItSettles) {
  enter("E33COORDENADAS");
  select("lupa");
  g.audio().clearCalls();
  double used = touch(kList);
  wait(20);
  EXPECT_EQ(plays("Audio/slupa.wav"), 1);
  EXPECT_EQ(game::num("lupausada"), 1);
  // Unlike the other item tried on the list, the glass is used up, and the tray closes.
  EXPECT_EQ(game::num("lupaei"), 0);
  EXPECT_FALSE(g.inv().isOpen());
  at(used, 250);
  EXPECT_GT(alpha("lens"), 0);
  EXPECT_LT(alpha("lens"), 1);
  // The lens is still fading in, and the photo waits for that fade to end; at 600 ms both are
  // done.
  EXPECT_EQ(plays("Audio/foto.wav"), 0);
  at(used, 600);
  EXPECT_DOUBLE_EQ(alpha("lens"), 1);
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  EXPECT_EQ(game::num("pista3b"), 1);
  // A later visit: the lens at once, no sound, no photo, no list to touch.
  tap(kBack);
  wait(1000);
  g.audio().clearCalls();
  enter("E33COORDENADAS");
  EXPECT_DOUBLE_EQ(alpha("lens"), 1);
  EXPECT_EQ(find("list"), nullptr);
  tap(kList);
  for (const auto& c : g.audio().calls()) EXPECT_NE(c.rfind("play ", 0), 0u) << c;
}

TEST_F(UpperFloor, ClueOfTheListIsNotLostWhenThePlayerLeavesAsTheLensSettles) {
  enter("E33COORDENADAS");
  select("lupa");
  tap(kList);
  // The notebook button's cross-fade ends before the lens has settled: the
  // list goes, and its fade's end with it.
  tap(kNotebookButton);
  wait(1000);
  ASSERT_EQ(shown(), "E000INDICE");
  // The photo was not taken, but lupausada stayed set. The next visit finds the lens laid and the
  // clue missing, and makes up for it as it is built.
  EXPECT_EQ(game::num("pista3b"), 0);
  g.audio().clearCalls();
  enter("E33COORDENADAS");
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  EXPECT_EQ(game::num("pista3b"), 1);
  EXPECT_DOUBLE_EQ(alpha("lens"), 1);
}

TEST_F(UpperFloor, ListIsDrawnAndRemarkedInThePlayersLanguage) {
  struct Case {
    const char* idioma;
    const char* background;
    const char* line;
  };
  const std::vector<Case> cases{
      {"es", "Graficos/E33COORDENADASBGe.jpg", "Tambien hay una nota que dice \"El orden importa\""},
      {"en", "Graficos/E33COORDENADASBG.jpg", "Theres also a note that reads \"The order matters\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idioma);
    game::setText("idioma", c.idioma);
    enter("E33COORDENADAS");
    // The cast gives null both for a missing node and for one that is not a picture, so the check
    // below covers the two before the file name is read.
    auto* background = dynamic_cast<eng::Image*>(find(patterns::kBackgroundNode));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->file, c.background);
    // Lines count from 0, so this is the third and last line of the remark, compared letter for
    // letter with what is drawn.
    EXPECT_EQ(banner("list").line(2)->text(), c.line);
  }
}

}  // namespace
