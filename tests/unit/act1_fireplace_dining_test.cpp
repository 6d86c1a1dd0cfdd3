// The ground floor from the fireplace to the dining-room safe, in the whole
// game: what tests/scripts/act1_fireplace_dining.txt cannot see (times,
// positions, sounds that must not play, channel volumes).

#include <string>

#include "act1/flames.h"
#include "core/patterns/keypad.h"
#include "core/shared.h"
#include "engine/particles/particles.h"
#include "tests/unit/act1_fixture.h"

namespace {

// A point on the back arrow, shared by the tests that leave a room. Those tests wait after tapping
// it before they look at the next screen.
constexpr double kBackX = 59, kBackY = 229;
// The portraits' slots, left to right, on y 148.
constexpr double kSlot[] = {0, 75, 159, 245, 330, 413};
constexpr double kPortraitY = 148;

// The fixture adds the sounds that these rooms need to the shared set. sounds() writes each one as
// a 300 ms WAV, including the names ending in .mp3, so tests count plays by file name and not by
// content.
struct GroundFloor : patterns_testing::Act1Scenes {
  void SetUp() override {
    Act1Scenes::SetUp();
    sounds({"Audio/item.wav", "Audio/cambior.wav", "Audio/librerom.wav", "Audio/clibro.wav", "Audio/spanel.wav",
            "Audio/pcbip.wav", "Audio/schip.mp3", "Audio/ubip.wav", "Audio/slide.wav", "Audio/ccaballero.wav",
            "Audio/stoneg.wav", "Audio/tile.wav", "Audio/unlock.wav", "Audio/scajaf.wav"});
  }
  size_t particles() { return game::Particles().liveParticles(); }
  // Slots count from 1, and entry 0 of kSlot is a filler: swapSlots(1, 5) taps x 75, then x 413.
  // It does not wait for the move, so a caller must do so before the next pick.
  void swapSlots(int a, int b) {
    tap(kSlot[a], kPortraitY);
    tap(kSlot[b], kPortraitY);
  }
  // An object missing from the scene gives -1, which is no portrait's slot, so a comparison with a
  // slot fails without a null being dereferenced.
  double x(const std::string& name) { return find(name) ? find(name)->x : -1; }
  // The safe's keys, by their places in the keypad's layout.
  void key(const patterns::Box& b) { tap(b.centreX(), b.centreY()); }
  // Takes the characters 0 to 9, since each is used as an index: '5' - '0' picks digits[5]. An
  // empty string presses enter alone, which the safe's cases use.
  void keyIn(const std::string& digits) {
    for (char d : digits) key(patterns::kSafeKeypad.digits[d - '0']);
    key(patterns::kSafeKeypad.enter);
  }
  // The clock's buttons: the right one turns the hour hand, the left one the minute hand.
  void hourPress() { tap(347, 293); }
  void minutePress() { tap(175, 293); }
  // Eight hour and four minute presses, interleaved; the clock at the last one.
  double tenToFive() {
    // Each round gives two hour presses and one minute press, so three rounds make six and three.
    // The three presses after the loop bring them to eight and four.
    for (int i = 0; i < 3; ++i) {
      hourPress();
      minutePress();
      hourPress();
    }
    hourPress();
    minutePress();
    // The last press goes through touch() because callers time the delayed unlock from the moment
    // it returns.
    return touch(347, 293);
  }
};

// ---------------------------------------------------------------- fireplace

TEST_F(GroundFloor, PassageMessageShowsForSixSecondsOnTheFirstViewOfTheOpenShelfOnly) {
  // Fields are set before entering because the room takes its drawn state from them on entry. The
  // open shelf is then built in place of the closed one.
  loaded("libreroa", "1");
  enter("E14CHIMENEA");
  EXPECT_TRUE(game::flag("mensajelm"));
  wait(300);
  EXPECT_DOUBLE_EQ(up("passage-message"), 1);
  wait(5400);  // 5.7 s: fading out since 5.5 s
  EXPECT_GT(up("passage-message"), 0);
  // 300 + 5400 + 400 ms is 6.1 s after entry, just past the end of the fade.
  wait(400);
  EXPECT_DOUBLE_EQ(up("passage-message"), 0);
  // mensajelm was set by the first view, so the same open shelf now comes without its message.
  enter("E14CHIMENEA");
  wait(300);
  EXPECT_DOUBLE_EQ(up("passage-message"), 0);
  EXPECT_FALSE(find("closed-shelf"));
  EXPECT_TRUE(find("open-shelf"));
}

TEST_F(GroundFloor, ShelfRemarkDoesNotRestartAndTheFireplaceRemarkReplacesItAtOnce) {
  enter("E14CHIMENEA");
  double first = touch(350, 200);
  at(first, 1000);
  tap(350, 200);  // up: no restart, no longer hold
  // This is 3.6 s after the second tap but 4.6 s after the first. Had the second tap restarted the
  // remark, it would still stand at its full 0.7 here.
  at(first, 4600);
  EXPECT_LT(up("shelf-remark"), 0.7);
  at(first, 5100);
  EXPECT_DOUBLE_EQ(up("shelf-remark"), 0);
  tap(350, 200);
  wait(300);
  // The remark must be fully up before the fireplace is touched, or its absence afterwards would
  // prove nothing about the replacement.
  ASSERT_DOUBLE_EQ(up("shelf-remark"), 0.7);
  tap(132, 120);  // the fireplace
  EXPECT_DOUBLE_EQ(up("shelf-remark"), 0);
  EXPECT_GT(up("fireplace-remark"), 0);
}

TEST_F(GroundFloor, FlamesAreTheFlameTypeFromOneLoopingEmitterInTheFireplace) {
  enter("E14CHIMENEA");
  eng::Emitter* fire = game::Particles().emitter("Ellama");
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->parent(), scene());
  EXPECT_EQ(scene()->children().at(1).get(), fire);  // right above the background
  EXPECT_DOUBLE_EQ(fire->x, 130);
  EXPECT_DOUBLE_EQ(fire->y, 133);
  EXPECT_DOUBLE_EQ(fire->direction, 0);
  EXPECT_DOUBLE_EQ(fire->xScale, 0.6);
  EXPECT_FALSE(fire->drawn);
  EXPECT_TRUE(fire->loop);
  EXPECT_TRUE(game::Particles().autoUpdate());
  const eng::ParticleType* type = game::Particles().type("llama");
  ASSERT_NE(type, nullptr);
  // The expected type takes over the registered name, so that the comparison covers every other
  // property without depending on what the type is called.
  eng::ParticleType own = act1::flameType();
  own.name = type->name;
  EXPECT_EQ(*type, own);
  EXPECT_TRUE(type->additive);
}

TEST_F(GroundFloor, FlamesBurnWhileTheFireplaceIsShownAndGoWithEachOfItsExits) {
  for (const char* solved : {"0", "1"}) {
    loaded("libreroa", solved);
    enter("E14CHIMENEA");
    wait(3000);
    EXPECT_GT(particles(), 0u) << solved;
    // Through the plate to the portraits, or through the open shelf.
    if (std::string(solved) == "0") tap(122, 35);
    else tap(370, 150);
    // Checked straight after the tap, before the wait for the next screen: the flames must go as
    // the exit is taken. The later check shows that none appear on the screen reached.
    EXPECT_EQ(particles(), 0u) << solved;
    wait(1000);
    EXPECT_EQ(shown(), std::string(solved) == "0" ? "E15RETRATERAS" : "E16LIBRERO");
    EXPECT_EQ(particles(), 0u) << solved;
  }
  // The back arrow's way to the drawing room clears them too (a stand-in
  // drawing room: a way into a screen not built yet leaves the scene as it is).
  if (!patterns::Scene::exists("E10SALA")) elsewhere("E10SALA");
  // The loop's last round left libreroa at 1, so the closed shelf has to be set again.
  loaded("libreroa", "0");
  enter("E14CHIMENEA");
  wait(3000);
  tap(kBackX, kBackY);
  EXPECT_EQ(particles(), 0u);
}

TEST_F(GroundFloor, MagnifyingGlassTakenOpensTheTrayAndIsNotDrawnAgain) {
  enter("E14CHIMENEA");
  tap(175, 192);
  EXPECT_TRUE(game::flag("lupatomada"));
  EXPECT_TRUE(game::flag("lupaei"));
  EXPECT_TRUE(g.inv().isOpen());
  EXPECT_TRUE(g.inv().view("lupa").normal->visible);
  enter("E14CHIMENEA");
  EXPECT_FALSE(visible("magnifier"));
}

// ---------------------------------------------------------------- portraits

TEST_F(GroundFloor, ThreeSwapsSolveAtTheEndOfTheLastMoveAndTheFireplaceFollowsFourSecondsLater) {
  // The row starts as old man, adult man, girl, young woman, baby. Swapping 1 and 5 puts the baby
  // first and the old man last, 2 and 4 exchanges the adult man and the young woman, and 2 and 3
  // then puts the girl before the young woman.
  enter("E15RETRATERAS");
  swapSlots(1, 5);
  // The portraits must come to rest first, because a pick made during a move is ignored and the
  // next swap would go wrong.
  wait(250);
  swapSlots(2, 4);
  wait(250);
  g.audio().clearCalls();
  // The last swap is written out instead of using swapSlots, since the time of its second touch is
  // needed below.
  tap(kSlot[2], kPortraitY);
  double last = touch(kSlot[3], kPortraitY);
  EXPECT_FALSE(game::flag("libreroa"));  // still moving
  at(last, 250);
  EXPECT_TRUE(game::flag("libreroa"));
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_FALSE(find(patterns::kBackArrowNode)->visible);
  EXPECT_DOUBLE_EQ(x("baby"), 75);
  EXPECT_DOUBLE_EQ(x("girl"), 159);
  EXPECT_DOUBLE_EQ(x("young-woman"), 245);
  EXPECT_DOUBLE_EQ(x("adult-man"), 330);
  EXPECT_DOUBLE_EQ(x("old-man"), 413);
  // Touches now change nothing.
  tap(kSlot[1], kPortraitY);
  // The baby now hangs in slot 1. A pick would have grown it to 1.1.
  EXPECT_DOUBLE_EQ(find("baby")->xScale, 1);
  // The two checks at 4150 and 4300 ms bracket the change of screen: the move of up to 250 ms
  // comes first, then the four seconds.
  at(last, 4150);
  EXPECT_EQ(shown(), "E15RETRATERAS");
  EXPECT_EQ(plays("Audio/librerom.wav"), 0);
  at(last, 4300);
  EXPECT_EQ(shown(), "E14CHIMENEA");
  EXPECT_EQ(plays("Audio/librerom.wav"), 1);
}

TEST_F(GroundFloor, APickGrowsTheSecondTouchOnItLetsItGoAndAPickDuringASwapIsIgnored) {
  enter("E15RETRATERAS");
  g.audio().clearCalls();
  tap(kSlot[1], kPortraitY);
  EXPECT_DOUBLE_EQ(find("old-man")->xScale, 1.1);
  EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
  EXPECT_EQ(plays("Audio/cambior.wav"), 0);
  tap(kSlot[1], kPortraitY);
  EXPECT_DOUBLE_EQ(find("old-man")->xScale, 1);
  EXPECT_EQ(plays("Audio/cambior.wav"), 1);
  EXPECT_DOUBLE_EQ(x("old-man"), 75);
  // A swap starts; a touch while it moves picks nothing.
  tap(kSlot[1], kPortraitY);
  // Both touches go to the app with no wait between them, so the one on slot 3, where the girl
  // hangs, lands while the old man and the baby are still moving.
  g.app().tap(kSlot[5], kPortraitY);
  g.app().tap(kSlot[3], kPortraitY);
  EXPECT_DOUBLE_EQ(find("girl")->xScale, 1);
  wait(300);
  EXPECT_DOUBLE_EQ(x("old-man"), 413);
  EXPECT_DOUBLE_EQ(x("baby"), 75);
  EXPECT_DOUBLE_EQ(x("girl"), 245);
}

TEST_F(GroundFloor, PortraitsLeftAfterSomeSwapsHangInTheirStartOrderAgain) {
  enter("E15RETRATERAS");
  swapSlots(1, 5);
  wait(250);
  tap(kBackX, kBackY);
  wait(800);
  ASSERT_EQ(shown(), "E14CHIMENEA");
  // An unfinished row is not carried over to the next visit: the old man is back at 75 and the
  // baby at 413, as if slots 1 and 5 had not been swapped.
  enter("E15RETRATERAS");
  EXPECT_DOUBLE_EQ(x("old-man"), 75);
  EXPECT_DOUBLE_EQ(x("baby"), 413);
  EXPECT_FALSE(game::flag("libreroa"));
}

// ---------------------------------------------------------------- passage

TEST_F(GroundFloor, TheWrongBookOnAPlaceGivesThatPlacesRemarkAndStaysSelected) {
  enter("E16LIBRERO");
  select("libror");
  tap(178, 120);  // the left place wants the blue book
  wait(250);
  EXPECT_DOUBLE_EQ(up("blue-book-missing"), 1);
  // A refused book stays in hand, so the tap on the right place below needs no new selection.
  EXPECT_TRUE(g.inv().selected("libror"));
  EXPECT_FALSE(game::flag("libroac"));
  tap(280, 120);  // the right place takes it
  EXPECT_TRUE(game::flag("librorc"));
  EXPECT_DOUBLE_EQ(up("blue-book-missing"), 1);
}

TEST_F(GroundFloor, PanelsOpenAfterTheSecondBookAndStayOpenWhenLeftDuringTheSlide) {
  loaded("libroac", "1");  // the blue book went in on an earlier visit
  enter("E16LIBRERO");
  EXPECT_FALSE(visible("blue-book-gap"));
  select("libror");
  g.audio().clearCalls();
  double in = touch(280, 120);
  // The panels wait for the red book's gap to fade, so the field is still unset when the touch
  // returns.
  EXPECT_FALSE(game::flag("sactivado"));
  at(in, 150);  // the red book's gap has faded
  EXPECT_TRUE(game::flag("sactivado"));
  EXPECT_EQ(plays("Audio/spanel.wav"), 1);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  // The computer can be touched from the start of the slide, while the left panel still stands at
  // 104.
  EXPECT_TRUE(find("computer")->touchable);
  EXPECT_DOUBLE_EQ(x("left-panel"), 104);
  at(in, 3100);  // half way
  EXPECT_LT(x("left-panel"), 104);
  EXPECT_GT(x("left-panel"), -25);
  tap(kBackX, kBackY);
  wait(800);
  // sactivado was set when the slide began, so leaving half way loses nothing: the next visit
  // draws the passage already open.
  enter("E16LIBRERO");
  EXPECT_FALSE(visible("left-panel"));
  EXPECT_FALSE(visible("red-book-gap"));
  tap(226, 150);
  wait(600);
  EXPECT_EQ(shown(), "E17COMPUTADORA");
}

// ---------------------------------------------------------------- computer

TEST_F(GroundFloor, HelpScreenBeepsOnceATouchAndIsPhotographedOnlyTheFirstTime) {
  enter("E17COMPUTADORA");
  g.audio().clearCalls();
  tap(272, 122);
  wait(150);
  EXPECT_TRUE(game::flag("pista2a"));
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  EXPECT_EQ(plays("Audio/pcbip.wav"), 1);
  EXPECT_DOUBLE_EQ(alpha("help-screen"), 1);
  tap(270, 100);
  tap(270, 100);  // while it fades: no second beep
  // One beep came from opening the help screen and one from the first touch back. The second
  // touch, during the fade, adds none.
  EXPECT_EQ(plays("Audio/pcbip.wav"), 2);
  wait(200);
  EXPECT_DOUBLE_EQ(alpha("start-screen"), 1);
  tap(272, 122);
  wait(150);
  // pista2a is already set, so the help screen opens with its beep but no second photograph.
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  EXPECT_EQ(plays("Audio/pcbip.wav"), 3);
}

TEST_F(GroundFloor, TerminalBeforeTheChipLeadsBackAndAfterItReleasesTheSteelDoorAtEveryTouch) {
  enter("E17COMPUTADORA");
  tap(273, 70);
  wait(150);
  EXPECT_DOUBLE_EQ(alpha("terminal-no-chip"), 1);
  EXPECT_FALSE(find("terminal-button"));
  tap(270, 100);
  wait(150);
  select("chip");
  tap(365, 225);
  EXPECT_TRUE(game::flag("chipcolocado"));
  EXPECT_FALSE(game::flag("chipei"));
  tap(273, 70);
  wait(150);
  EXPECT_DOUBLE_EQ(alpha("terminal-chip"), 1);
  // Counting starts here so that the two plays below belong to the two presses of the button. The
  // second press sounds although the door is already released.
  g.audio().clearCalls();
  tap(278, 182);
  tap(278, 182);
  EXPECT_TRUE(game::flag("paabierta"));
  EXPECT_EQ(plays("Audio/ubip.wav"), 2);
  // The terminal with the chip has no way back to the menu.
  tap(278, 172);
  wait(300);
  EXPECT_DOUBLE_EQ(alpha("terminal-chip"), 1);
  EXPECT_EQ(shown(), "E17COMPUTADORA");
}

// ---------------------------------------------------------------- dining room

TEST_F(GroundFloor, TapestrySlidesOnChannelEightAtFullVolumeAndEveryExitStopsIt) {
  // A volume other than 1 is put on the channel first, so that the check below shows the tapestry
  // setting the volume itself.
  g.engine().audio().setVolume(8, 0.3);  // left so by another room
  enter("E18COMEDOR");
  tap(165, 140);
  EXPECT_EQ(g.audio().file(8), "Audio/slide.wav");
  EXPECT_DOUBLE_EQ(g.engine().audio().volume(8), 1);
  EXPECT_TRUE(game::flag("gobelinoa"));
  // The tapestry goes dead as soon as it is touched, so another touch cannot start the slide
  // again.
  EXPECT_FALSE(find("tapestry")->touchable);
  wait(1100);
  EXPECT_DOUBLE_EQ(find("tapestry")->y, 140);
  tap(95, 76);  // the strongbox, reachable at once
  EXPECT_FALSE(g.audio().isPlaying(8));
  wait(600);
  EXPECT_EQ(shown(), "E21CAJAFA");
}

TEST_F(GroundFloor, StrongboxIsDrawnOpenOnlyWithTheTapestryDownAndTheSafeOpened) {
  struct Case {
    const char* gobelinoa;
    const char* cajafaa;
    bool open;
  } cases[] = {{"0", "0", false}, {"0", "1", false}, {"1", "0", false}, {"1", "1", true}};
  // Both fields are written in each round, so no case inherits a value from the one before. The
  // tapestry depends on gobelinoa alone, the open strongbox on both.
  for (const auto& c : cases) {
    loaded("gobelinoa", c.gobelinoa);
    loaded("cajafaa", c.cajafaa);
    enter("E18COMEDOR");
    EXPECT_EQ(find("open-strongbox") != nullptr, c.open) << c.gobelinoa << c.cajafaa;
    EXPECT_EQ(find("tapestry") == nullptr, std::string(c.gobelinoa) == "1");
  }
}

// ---------------------------------------------------------------- figure

TEST_F(GroundFloor, RubySetInSlidesTheLidAwayAndTheFigureStaysOpen) {
  enter("E19FIGURA");
  select("ruby");
  g.audio().clearCalls();
  double set = touch(155, 155);
  EXPECT_TRUE(game::flag("corazonc"));
  EXPECT_FALSE(game::flag("rubyei"));
  EXPECT_TRUE(visible("hands"));
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 1);
  // The checks at 450 and 550 ms place the stone's sound about half a second after the ruby is
  // set.
  at(set, 450);
  EXPECT_EQ(plays("Audio/stoneg.wav"), 0);
  at(set, 550);
  EXPECT_EQ(plays("Audio/stoneg.wav"), 1);
  at(set, 2400);
  EXPECT_DOUBLE_EQ(find("lid")->y, 293);
  // The hollow reacts no more.
  tap(155, 155);
  wait(300);
  EXPECT_DOUBLE_EQ(up("hollow-remark"), 0);
  enter("E19FIGURA");
  EXPECT_FALSE(visible("lid"));
  EXPECT_DOUBLE_EQ(alpha("ruby"), 1);
  EXPECT_TRUE(visible("hands"));
  // On a later visit the hollow is not built at all, whereas the ruby and the hands are drawn in
  // place from the start.
  EXPECT_FALSE(find("hollow"));
}

// ---------------------------------------------------------------- clock

TEST_F(GroundFloor, ClockOpensAtTenToFiveAndSaysSoHalfASecondLaterEachTimeItGetsThere) {
  loaded("agujasc", "1");
  enter("E20RELOJ");
  g.audio().clearCalls();
  double right = tenToFive();
  EXPECT_TRUE(game::flag("reloja"));
  EXPECT_DOUBLE_EQ(find("hour-hand")->rotation, -240);
  EXPECT_DOUBLE_EQ(find("minute-hand")->rotation, 120);
  // One tile sound a press, eight plus four. The hands turn 30 degrees a press in opposite
  // directions, hence 8 x -30 = -240 and 4 x 30 = 120.
  EXPECT_EQ(plays("Audio/tile.wav"), 12);
  at(right, 450);
  EXPECT_EQ(plays("Audio/unlock.wav"), 0);
  at(right, 600);
  EXPECT_EQ(plays("Audio/unlock.wav"), 1);
  EXPECT_GT(up("door-find"), 0);
  // Twelve more hour presses come round to it again: a second unlock.
  for (int i = 0; i < 12; ++i) hourPress();
  wait(600);
  EXPECT_EQ(plays("Audio/unlock.wav"), 2);
}

TEST_F(GroundFloor, ClockLeftWithinHalfASecondOfTheRightTimeNeverPlaysItsUnlock) {
  loaded("agujasc", "1");
  enter("E20RELOJ");
  tenToFive();
  ASSERT_TRUE(game::flag("reloja"));
  g.audio().clearCalls();
  tap(kBackX, kBackY);  // a fade longer than the half second
  wait(2000);
  EXPECT_EQ(shown(), "E18COMEDOR");
  EXPECT_EQ(plays("Audio/unlock.wav"), 0);
  // reloja was set by the press itself, so the clock counts as open although its delayed sound was
  // dropped on leaving.
  EXPECT_TRUE(visible("open-clock"));
}

TEST_F(GroundFloor, ClockHandsStartAtZeroOnEveryVisitAndAreMissingUntilFitted) {
  enter("E20RELOJ");
  EXPECT_FALSE(visible("hour-hand"));
  EXPECT_FALSE(find("hour-button")->touchable);
  select("agujas");
  tap(261, 200);
  EXPECT_TRUE(game::flag("agujasc"));
  wait(250);
  EXPECT_DOUBLE_EQ(alpha("minute-hand"), 1);
  hourPress();
  hourPress();
  // The minute hand is moved as well, so that its zero after the second entry shows a reset and
  // not a hand that was left alone.
  minutePress();
  EXPECT_DOUBLE_EQ(find("hour-hand")->rotation, -60);
  enter("E20RELOJ");
  EXPECT_DOUBLE_EQ(find("hour-hand")->rotation, 0);
  EXPECT_DOUBLE_EQ(find("minute-hand")->rotation, 0);
  EXPECT_DOUBLE_EQ(alpha("hour-hand"), 1);
}

// ---------------------------------------------------------------- safe

TEST_F(GroundFloor, SafeOpensToItsCodeOnlyOnceTheProjectorHasRun) {
  struct Case {
    const char* projectorRan;
    const char* keys;
    int wrongSounds;
    bool opens;
  } cases[] = {
      {"0", "5917", 0, false},  // the right code before the film: silence
      {"0", "1234", 1, false}, {"0", "591", 1, false},  {"0", "", 1, false},
      {"1", "5917", 0, true},  {"1", "59178", 0, true},  // a fifth digit is not keyed
      {"1", "0591", 1, false}, {"1", "917", 1, false},
  };
  // Entering anew gives each case an empty keypad, and cajafaa is put back to 0 because an opening
  // case sets it. The code must be the first four digits: 59178 opens, 0591 does not.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.projectorRan) + " " + c.keys);
    loaded("vactivado", c.projectorRan);
    loaded("cajafaa", "0");
    enter("E21CAJAFA");
    g.audio().clearCalls();
    keyIn(c.keys);
    EXPECT_EQ(plays("Audio/wrong.wav"), c.wrongSounds);
    EXPECT_EQ(game::flag("cajafaa"), c.opens);
    EXPECT_EQ(plays("Audio/scajaf.wav"), c.opens ? 1 : 0);
    if (!c.opens) continue;
    wait(250);
    // The lamp's alpha is the result of a fade, so it is compared within a tiny tolerance.
    EXPECT_NEAR(alpha("open-lamp"), 1, 1e-9);
    wait(1000);  // built again, open
    EXPECT_TRUE(visible("open-door"));
    EXPECT_FALSE(find(patterns::keypadKeyNode(5)));
  }
}

TEST_F(GroundFloor, AfterTheRightCodeBeforeTheFilmTheKeysStaySilentUntilClear) {
  loaded("vactivado", "0");
  enter("E21CAJAFA");
  keyIn("5917");
  g.audio().clearCalls();
  key(patterns::kSafeKeypad.digits[3]);
  EXPECT_EQ(plays("Audio/beep.wav"), 0);
  // The clear key wakes the keypad but makes no beep itself here, so the single beep counted at
  // the end is that of the digit after it.
  key(patterns::kSafeKeypad.clear);
  EXPECT_EQ(plays("Audio/beep.wav"), 0);
  key(patterns::kSafeKeypad.digits[3]);
  EXPECT_EQ(plays("Audio/beep.wav"), 1);
}

TEST_F(GroundFloor, OpenSafeGivesTheEmblemAndTheKeyInEitherOrderEachBannerClearingTheOther) {
  loaded("cajafaa", "1");
  enter("E21CAJAFA");
  EXPECT_FALSE(find(patterns::keypadKeyNode(1)));
  tap(241, 222);
  wait(300);
  EXPECT_TRUE(game::flag("emb1tomado"));
  EXPECT_TRUE(game::flag("emb1ei"));
  // The emblem has faded out but is still an object of this scene. The second entry below shows
  // that it stays hidden when the safe is built again.
  EXPECT_DOUBLE_EQ(alpha("emblem"), 0);
  EXPECT_GT(up("emblem-find"), 0);
  tap(243, 78);
  // Read straight after the tap with no wait: the key's touch removes the emblem's banner at once,
  // without a fade.
  EXPECT_DOUBLE_EQ(up("emblem-find"), 0);
  EXPECT_TRUE(game::flag("llavectomada"));
  EXPECT_TRUE(game::flag("llavepei"));
  enter("E21CAJAFA");
  EXPECT_FALSE(visible("emblem"));
  EXPECT_FALSE(visible("silver-key"));
  EXPECT_TRUE(visible("open-door"));
}

}  // namespace
