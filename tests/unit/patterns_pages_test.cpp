// The clue photo, the diary page and the keypad lock on test screens and on
// the data of their instances.

#include <string>

#include "act1/act1.h"
#include "act2/act2.h"
#include "core/shared.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;
using patterns::KeypadLock;

namespace {

// Ties a screen name to the diary shown on it. Only the address is kept, so the diary must outlive
// every screen built from it; the table below points at namespace-level data.
struct NamedDiary {
  const char* scene;
  const patterns::Diary* diary;
};
const NamedDiary kDiaries[] = {{"E04DIARIO", &act1::kGuardDiary},
                               {"E55DIARIOB", &act2::kStorehouseDiary},
                               {"E67DIARIOC", &patterns::kJanitorDiary}};

// Registers every diary screen together with its parent and the page of each entry as plain
// screens, so the back arrow and each tap on an entry have somewhere to go.
struct Pages : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const NamedDiary& d : kDiaries) {
      // The build runs on entering the screen, long after this loop, so it captures the pointer by
      // value.
      const patterns::Diary* diary = d.diary;
      patterns::addScreen(g.engine(), d.scene, patterns::Form::Scene,
                          [diary](Scene& s) { patterns::diaryPage(s, *diary); });
      elsewhere(diary->parent);
      for (const auto& e : diary->entries) elsewhere(e.page);
    }
  }
};

}  // namespace

// ---- Clue photo ----

TEST_F(Pages, CluePhotoRunsItsTimelineOnce) {
  // Stays null until enter runs the build, which sets it; each new build would set it again.
  patterns::CluePhoto* photo = nullptr;
  screen("EPISTA", [&photo](Scene* s) { photo = &s->cluePhoto("pista1b"); });
  enter("EPISTA");
  ASSERT_TRUE(photo->take());
  EXPECT_TRUE(game::flag("pista1b"));
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  // Times count from take(), and each wait adds to the one before: 110, then 110 + 90 = 200, and
  // so on to 2310 ms.
  wait(110);
  EXPECT_DOUBLE_EQ(photo->flash()->alpha, 0.7);
  wait(90);  // 200 ms: being squashed toward a line through y 160
  // The flash's local top edge 0 and bottom edge 320 are mapped to the screen. Squashing about y
  // 160 moves both by the same amount, so their sum stays 2 * 160 = 320, while a top above 0
  // proves that squashing has begun.
  auto top = photo->flash()->worldTransform().apply({0, 0}).y;
  auto bottom = photo->flash()->worldTransform().apply({0, 320}).y;
  EXPECT_GT(top, 0);
  EXPECT_DOUBLE_EQ(top + bottom, 320);
  wait(850);  // 1050 ms: the icon up and tilting left
  EXPECT_DOUBLE_EQ(photo->icon()->alpha, 1);
  EXPECT_LT(photo->icon()->rotation, 0);
  wait(100);  // 1150 ms: the flash gone
  EXPECT_DOUBLE_EQ(photo->flash()->alpha, 0);
  EXPECT_DOUBLE_EQ(photo->flash()->yScale, 1);
  wait(100);  // 1250 ms: tilting back from the right
  EXPECT_GT(photo->icon()->rotation, 0);
  EXPECT_DOUBLE_EQ(photo->icon()->x, 120);
  wait(1060);  // 2310 ms: flown to the notebook button and faded
  EXPECT_DOUBLE_EQ(photo->icon()->x, 40);
  EXPECT_DOUBLE_EQ(photo->icon()->y, 28.75);
  EXPECT_DOUBLE_EQ(photo->icon()->alpha, 0);
  EXPECT_DOUBLE_EQ(photo->icon()->rotation, 0);

  // The field set by the first call makes the second return false, without another shutter sound.
  EXPECT_FALSE(photo->take());
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
}

TEST_F(Pages, CluePhotoAfterALoadAndWhenLeftEarly) {
  patterns::CluePhoto* photo = nullptr;
  screen("EPISTA", [&photo](Scene* s) {
    photo = &s->cluePhoto("pista3a");
    // Called by the build itself, so every entry tries to take the photo and only the field
    // decides whether anything happens.
    photo->take();
    s->backArrow("EOTRA");
  });
  elsewhere("EOTRA");
  // Text "1", as a load leaves it, must count as taken just like the number 1.
  game::state().setValue("pista3a", game::Value::text("1"));
  enter("EPISTA");
  EXPECT_EQ(plays("Audio/foto.wav"), 0);

  game::set("pista3a", 0);
  enter("EPISTA");
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  // Leaves in the middle of the timeline, which needs about 2310 ms. The field is set when the
  // photo is taken and not when the icon lands, so the clue is kept and the next entry plays
  // nothing.
  wait(500);
  tap(59, 229);
  EXPECT_TRUE(game::flag("pista3a"));
  wait(700);
  EXPECT_EQ(shown(), "EOTRA");
  // find searches the current screen only, so null means the flash did not come along to the new
  // one.
  EXPECT_EQ(find("flash"), nullptr);
  enter("EPISTA");
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
}

// ---- Diary page ----

TEST_F(Pages, GuardDiaryTakesThePhotoWithTheBalloonOnTheFirstVisitOnly) {
  // Must be set before entering: the build picks the background by language.
  game::setText("idioma", "es");
  enter("E04DIARIO");
  EXPECT_EQ(game::text("escena"), "E04DIARIO");
  EXPECT_TRUE(game::flag("E04DIARIOV"));
  EXPECT_EQ(dynamic_cast<eng::Image*>(find("background"))->file, "Graficos/E04DiarioBG.jpg");
  EXPECT_TRUE(game::flag("pista1a"));
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
  wait(1100);
  EXPECT_DOUBLE_EQ(find("balloon")->alpha, 1);
  tap(59, 229);
  wait(700);
  EXPECT_EQ(shown(), "E03INTCASETA");

  // The language switched meanwhile: the other background, no photo, no balloon.
  game::setText("idioma", "en");
  enter("E04DIARIO");
  EXPECT_EQ(dynamic_cast<eng::Image*>(find("background"))->file, "Graficos/E04DiarioBGi.jpg");
  // The same wait that brought the balloon fully up on the first visit, so alpha 0 here means it
  // was not started rather than not yet shown.
  wait(1100);
  EXPECT_DOUBLE_EQ(find("balloon")->alpha, 0);
  EXPECT_EQ(plays("Audio/foto.wav"), 1);
}

TEST_F(Pages, DiaryEntriesOpenTheirPagesInAnyOrder) {
  for (const NamedDiary& d : kDiaries) {
    const patterns::Diary* diary = d.diary;
    enter(d.scene);
    const auto& order = diary->entries;
    // Covers indices 0 to 5, with 3 twice in a row to show that a page just closed opens again.
    // Seven taps give the seven paper sounds counted below.
    for (int i : {5, 0, 3, 3, 1, 4, 2}) {
      tap(order[i].box.centreX(), order[i].box.centreY());
      // The page opens as a popup over the diary, so the scene field keeps the diary's name.
      EXPECT_EQ(g.engine().scenes().popupName(), order[i].page) << d.scene;
      EXPECT_EQ(game::text("escena"), d.scene);
      g.engine().scenes().closePopup();
      wait(20);
    }
    EXPECT_EQ(plays("Audio/papel.wav"), 7) << d.scene;
    // Each diary's count starts from zero.
    g.audio().clearCalls();
  }
  // The storehouse diary's visited field lives only while the app runs; the janitor's has none.
  EXPECT_TRUE(game::flag("E55DIARIOBV"));
  EXPECT_FALSE(game::state().has("E67DIARIOCV"));
}

TEST_F(Pages, JanitorDiaryBackArrowClicksAndReturnsToTheJanitorsRoom) {
  enter("E67DIARIOC");
  tap(59, 229);
  EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
  EXPECT_EQ(shown(), "E67CONSERJE");
}

// ---- Keypad lock ----

namespace {

// Starts each test on a safe screen with an empty entry. The callbacks capture the fixture, so a
// test can change gateOpen after the keypad is built and read the counters at any time.
struct Keypad : Pages {
  KeypadLock* pad = nullptr;
  int successes = 0, failures = 0;
  bool gateOpen = true;

  void SetUp() override {
    Pages::SetUp();
    screen("ECAJA", [this](Scene* s) {
      pad = &s->keypad(patterns::kSafeKeypad);
      pad->makeKeys({.code = patterns::kSafeCode,
                     .gate = [this] { return gateOpen; },
                     .success = [this] { ++successes; },
                     .failure =
                         [this, s] {
                           ++failures;
                           // The keypad leaves the failure sound to this callback, so a count of
                           // wrong.wav also tells whether the callback ran.
                           s->play(pad->failureSound());
                         }});
    });
    enter("ECAJA");
  }
  // Taps 10 units in from the key's top left corner; d must be 0 to 9.
  void key(int d) { tap(pad->key(d)->x + 10, pad->key(d)->y + 10); }
  void keys(const std::string& digits) {
    for (char c : digits) key(c - '0');
  }
  void enterKey() { tap(pad->enterKey()->x + 10, pad->enterKey()->y + 10); }
  void clearKey() { tap(pad->clearKey()->x + 10, pad->clearKey()->y + 10); }
  // Reads the shown digits from the slots' picture names: the prefix has 13 characters, so
  // "Graficos/e21n5.png" gives "5".
  std::string display() {
    std::string d;
    for (int i = 0; i < 4; ++i) d += pad->slot(i)->file.substr(std::string("Graficos/e21n").size(), 1);
    return d;
  }
};

}  // namespace

TEST_F(Keypad, KeysFillTheDisplayAndAFifthDigitIsSilent) {
  EXPECT_EQ(display(), "0000");
  keys("5917");
  EXPECT_EQ(pad->entry(), "5917");
  EXPECT_EQ(display(), "5917");
  EXPECT_EQ(plays("Audio/beep.wav"), 4);
  key(3);
  EXPECT_EQ(plays("Audio/beep.wav"), 4);
  EXPECT_EQ(pad->entry(), "5917");
  EXPECT_EQ(display(), "5917");

  clearKey();
  EXPECT_EQ(plays("Audio/beep.wav"), 4);  // clear is silent
  EXPECT_EQ(pad->entry(), "");
  EXPECT_EQ(display(), "0000");
}

TEST_F(Keypad, EnterComparesTheWholeEntryAsText) {
  // Leading zeros count, and a keyed 0 looks like an empty slot.
  keys("05");
  EXPECT_EQ(display(), "0500");
  keys("91");
  enterKey();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(pad->entry(), "0591");
  // After a failure the entry stays: digits are silent until clear.
  int beeps = plays("Audio/beep.wav");
  key(7);
  EXPECT_EQ(plays("Audio/beep.wav"), beeps);

  clearKey();
  enterKey();  // empty
  // The failed short entry is kept as well, so the single 7 keyed below completes 5917 and
  // succeeds without a clear.
  keys("591");
  enterKey();  // short
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(successes, 0);
  key(7);
  enterKey();
  EXPECT_EQ(successes, 1);
}

TEST_F(Keypad, TheGateTurnsTheRightCodeIntoNothingButNotAWrongOne) {
  gateOpen = false;
  keys("5917");
  enterKey();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(plays("Audio/wrong.wav"), 0);
  // The gated code is still in the full display; without a clear the next digits would be ignored.
  clearKey();
  keys("1234");
  enterKey();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(plays("Audio/wrong.wav"), 1);
  gateOpen = true;
  clearKey();
  keys("5917");
  enterKey();
  EXPECT_EQ(successes, 1);
}

// Checks the constants alone, so it needs no running game. The digits are indexed by their value,
// 0 first.
TEST(KeypadData, GridsAndDisplays) {
  const auto& safe = patterns::kSafeKeypad;
  EXPECT_DOUBLE_EQ(safe.digits[0].x, 167);
  EXPECT_DOUBLE_EQ(safe.digits[0].y, 228);
  EXPECT_DOUBLE_EQ(safe.digits[8].x, 168);
  EXPECT_DOUBLE_EQ(safe.digits[3].y, 96);
  EXPECT_DOUBLE_EQ(safe.clear.y, 140);
  EXPECT_DOUBLE_EQ(safe.enter.y, 228);
  EXPECT_DOUBLE_EQ(safe.slots[1].x, 290);
  EXPECT_DOUBLE_EQ(safe.slotXScale, 1);

  const auto& lab4 = patterns::kLab4Keypad;
  // The left column at x 263 holds 1 and clear, the right one at 380 holds 6 and enter, and 0 sits
  // between them at 322.
  EXPECT_DOUBLE_EQ(lab4.digits[1].x, 263);
  EXPECT_DOUBLE_EQ(lab4.digits[6].x, 380);
  EXPECT_DOUBLE_EQ(lab4.digits[6].y, 83);
  EXPECT_DOUBLE_EQ(lab4.digits[0].x, 322);
  EXPECT_DOUBLE_EQ(lab4.digits[0].y, 207);
  EXPECT_DOUBLE_EQ(lab4.clear.x, 263);
  EXPECT_DOUBLE_EQ(lab4.enter.x, 380);
  EXPECT_DOUBLE_EQ(lab4.slots[3].x, 171.5);
  EXPECT_DOUBLE_EQ(lab4.slotYScale, 1.4);
  EXPECT_DOUBLE_EQ(patterns::kLab3Keypad.slots[0].y, 167);

  // No two keys of a grid overlap.
  for (const auto* k : {&patterns::kSafeKeypad, &patterns::kLab2Keypad, &patterns::kLab3Keypad, &lab4}) {
    std::vector<patterns::Box> all(k->digits.begin(), k->digits.end());
    all.push_back(k->clear);
    all.push_back(k->enter);
    // Compares each pair once. The comparisons are strict, so keys that merely share an edge pass:
    // one ending at x 140 does not overlap one starting there.
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j)
        EXPECT_FALSE(all[i].x < all[j].x + all[j].w && all[j].x < all[i].x + all[i].w &&
                     all[i].y < all[j].y + all[j].h && all[j].y < all[i].y + all[i].h)
            << i << " " << j;
  }
}

namespace {

struct LabDoors : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const auto& [scene, door] :
         {std::pair{"E76LAB2A", &patterns::kLab2Door}, std::pair{"E77LAB3A", &patterns::kLab3Door},
          std::pair{"E78LAB4A", &patterns::kLab4Door}}) {
      patterns::addScreen(g.engine(), scene, patterns::Form::Scene, [door](Scene& s) { patterns::labDoor(s, *door); });
      // A name may be registered twice: E77LAB3B is both the room behind the lab 3 door and the
      // way back from lab 4.
      elsewhere(door->room);
      elsewhere(door->back);
    }
  }
  // Taps the boxes of the door's layout and always ends with enter, so an empty string presses
  // enter alone.
  void keys(const patterns::LabDoor& door, const std::string& digits) {
    for (char c : digits) {
      const auto& b = door.layout->digits[c - '0'];
      tap(b.centreX(), b.centreY());
    }
    tap(door.layout->enter.centreX(), door.layout->enter.centreY());
  }
};

}  // namespace

TEST_F(LabDoors, WrongCodeShowsTheFailureBannerRightCodeMovesOnAfterTwoSeconds) {
  game::setText("idioma", "en");
  const auto& door = patterns::kLab2Door;
  enter("E76LAB2A");
  EXPECT_TRUE(game::flag("E76LAB2AV"));
  keys(door, "1111");
  EXPECT_EQ(plays("Audio/wrong.wav"), 1);
  wait(250);
  auto* failureLine = dynamic_cast<eng::Text*>(find("failure-line-1"));
  ASSERT_NE(failureLine, nullptr);
  EXPECT_EQ(failureLine->text(), "Wrong code  Access Denied");
  EXPECT_DOUBLE_EQ(failureLine->alpha, 1);

  // The wrong 1111 still fills the entry, so the right code can't be keyed before a clear.
  tap(door.layout->clear.centreX(), door.layout->clear.centreY());
  g.inv().abrirmanual();
  keys(door, "3175");
  EXPECT_DOUBLE_EQ(failureLine->alpha, 0);  // cleared at once by the find
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  // With the 20 ms that tap waits after enter this makes 1820 ms, just short of the two seconds;
  // the next 300 pass them.
  wait(1800);
  EXPECT_EQ(shown(), "E76LAB2A");
  wait(300);
  EXPECT_EQ(shown(), "E76LAB2B");
  EXPECT_EQ(g.engine().scenes().transitionView().kind, eng::Transition::Fade);
  EXPECT_FALSE(g.inv().isOpen());  // the first door closes the tray
  // Lets the fade end before the next screen is entered.
  wait(700);

  // The next door leaves the tray as it was, and asks again on every passage.
  enter("E77LAB3A");
  g.inv().abrirmanual();
  keys(patterns::kLab3Door, "2851");
  wait(2100);
  EXPECT_EQ(shown(), "E77LAB3B");
  EXPECT_TRUE(g.inv().isOpen());
  wait(700);
  enter("E77LAB3A");
  // The display is back to 0 although 2851 was accepted before: a new build starts with an empty
  // entry.
  EXPECT_EQ(dynamic_cast<eng::Image*>(find("digit-1"))->file, "Graficos/e21n0.png");
}

TEST_F(LabDoors, TheRightCodeSchedulesOneMoveAndLeavesTheKeysDeadWhileItIsPending) {
  const auto& door = patterns::kLab4Door;
  int roomBuilds = 0;
  // Replaces the plain room registered in SetUp with one that counts its builds.
  game::addScreen(g.engine(), door.room, game::Records::Nothing, [&roomBuilds] {
    ++roomBuilds;
    return eng::Group::create();
  });
  enter("E78LAB4A");
  keys(door, "7394");
  wait(1000);
  int beeps = plays("Audio/beep.wav");
  // Every key is dead now: no sound, the display and the banners as they were.
  tap(door.layout->clear.centreX(), door.layout->clear.centreY());
  keys(door, "1");
  EXPECT_EQ(plays("Audio/beep.wav"), beeps);
  EXPECT_EQ(plays("Audio/wrong.wav"), 0);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  // Still the 4 of 7394; a working clear would have put 0 here.
  EXPECT_EQ(dynamic_cast<eng::Image*>(find("digit-4"))->file, "Graficos/e21n4.png");
  EXPECT_DOUBLE_EQ(find("failure-line-1")->alpha, 0);
  // A second enter schedules no second move.
  keys(door, "");
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  wait(1100);
  EXPECT_EQ(shown(), "E78LAB4B");
  // A second move scheduled by the later enter, about 1080 ms after the first, would fall due
  // within this wait and raise the build count to 2.
  wait(3000);
  EXPECT_EQ(shown(), "E78LAB4B");
  EXPECT_EQ(roomBuilds, 1);
}

TEST_F(LabDoors, BackArrowReturnsToTheRoomBeforeTheDoor) {
  enter("E78LAB4A");
  tap(59, 229);
  EXPECT_EQ(shown(), "E77LAB3B");
}
