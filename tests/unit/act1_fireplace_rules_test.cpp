// The rules of the fireplace's portraits, the passage's drawn states and
// the dining-room clock, apart from their screens.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "act1/clock_hands.h"
#include "act1/passage.h"
#include "act1/portrait_puzzle.h"

namespace {

using namespace act1;
using portraits::Pick;
using portraits::Portrait;

// The portrait hanging in a slot (1 to 5) of a row.
Portrait at(const portraits::Row& row, int slot) {
  for (int p = 0; p < portraits::kCount; ++p)
    if (row[p] == portraits::kStart[slot - 1]) return static_cast<Portrait>(p);
  ADD_FAILURE() << "no portrait in slot " << slot;
  return Portrait::OldMan;
}

TEST(PortraitRow, SwapsBySlotSolveOnlyInTheOrderOfALife) {
  struct Case {
    std::vector<std::pair<int, int>> swaps;  // slot pairs, left to right 1..5
    bool solved;
  } cases[] = {
      {{}, false},
      {{{1, 5}, {2, 4}, {2, 3}}, true},  // the shortest way from the start
      {{{1, 5}, {2, 4}}, false},
      {{{2, 3}, {1, 5}, {2, 4}, {2, 3}, {2, 3}}, false},  // the last pair undone again
      {{{5, 1}, {4, 2}, {3, 2}}, true},                   // either portrait picked first
      {{{1, 2}, {1, 2}, {1, 5}, {2, 4}, {2, 3}}, true},
      {{{1, 5}, {2, 3}, {2, 4}}, false},
  };
  for (const auto& c : cases) {
    portraits::Row row = portraits::kStart;
    for (auto [s1, s2] : c.swaps) row = portraits::swapped(row, at(row, s1), at(row, s2));
    EXPECT_EQ(portraits::solved(row), c.solved) << c.swaps.size() << " swaps";
  }
}

TEST(PortraitRow, TheSolvedRowReadsBabyGirlWomanManOldMan) {
  const portraits::Row& t = portraits::kTarget;
  EXPECT_LT(t[Portrait::Baby], t[Portrait::Girl]);
  EXPECT_LT(t[Portrait::Girl], t[Portrait::YoungWoman]);
  EXPECT_LT(t[Portrait::YoungWoman], t[Portrait::AdultMan]);
  EXPECT_LT(t[Portrait::AdultMan], t[Portrait::OldMan]);
  EXPECT_TRUE(portraits::solved(t));
  // A portrait a hair's breadth off its slot is not in it.
  portraits::Row nearly = t;
  nearly[Portrait::Girl] += 0.001;
  EXPECT_FALSE(portraits::solved(nearly));
}

TEST(PortraitPicking, PairsSwapTheSamePortraitCancelsAndBusyTouchesAreIgnored) {
  using K = Pick::Kind;
  struct Touch {
    Portrait p;
    bool moving, done;
    K kind;
  };
  std::vector<Touch> touches = {
      {Portrait::OldMan, false, false, K::First},
      {Portrait::Baby, false, false, K::Swap},
      {Portrait::Girl, true, false, K::Ignored},  // the swap still moving
      {Portrait::Girl, false, false, K::First},
      {Portrait::Girl, false, false, K::Cancel},
      {Portrait::AdultMan, false, false, K::First},
      {Portrait::YoungWoman, true, false, K::Ignored},  // a pick made while moving keeps the first
      {Portrait::YoungWoman, false, false, K::Swap},
      {Portrait::Baby, false, true, K::Ignored},  // solved: nothing more
  };
  portraits::Picking picking;
  for (size_t i = 0; i < touches.size(); ++i) {
    Pick pick = picking.touch(touches[i].p, touches[i].moving, touches[i].done);
    EXPECT_EQ(pick.kind, touches[i].kind) << "touch " << i;
    if (pick.kind == K::Swap) {
      EXPECT_NE(pick.a, pick.b) << "touch " << i;
    }
  }
  EXPECT_FALSE(picking.first().has_value());
}

TEST(PortraitPicking, ASwapNamesTheFirstPickThenTheSecond) {
  portraits::Picking picking;
  picking.touch(Portrait::YoungWoman, false, false);
  Pick pick = picking.touch(Portrait::Girl, false, false);
  EXPECT_EQ(pick.a, Portrait::YoungWoman);
  EXPECT_EQ(pick.b, Portrait::Girl);
}

TEST(PassageLook, DrawnStatesFollowTheBooksAndThePanels) {
  struct Case {
    bool open, blue, red;
    passage::Look look;
  } cases[] = {
      {false, false, false, {true, true, true, true, true, false}},
      {false, true, false, {true, false, true, false, true, false}},
      {false, false, true, {true, true, false, true, false, false}},
      // Both in but not yet open cannot be saved by play; drawn as closed and dead.
      {false, true, true, {true, false, false, false, false, false}},
      {true, true, true, {false, false, false, false, false, true}},
      {true, false, false, {false, false, false, false, false, true}},
  };
  for (const auto& c : cases) {
    passage::Look l = passage::look(c.open, c.blue, c.red);
    SCOPED_TRACE(std::to_string(c.open) + std::to_string(c.blue) + std::to_string(c.red));
    EXPECT_EQ(l.panels, c.look.panels);
    EXPECT_EQ(l.blueCover, c.look.blueCover);
    EXPECT_EQ(l.redCover, c.look.redCover);
    EXPECT_EQ(l.leftLive, c.look.leftLive);
    EXPECT_EQ(l.rightLive, c.look.rightLive);
    EXPECT_EQ(l.computer, c.look.computer);
  }
  EXPECT_TRUE(passage::opens(true, true));
  EXPECT_FALSE(passage::opens(true, false));
  EXPECT_FALSE(passage::opens(false, true));
}

// Presses written as a string: H the hour button, M the minute button.
// Returns the press numbers (from 1) after which the clock opened.
std::vector<int> openings(const std::string& presses) {
  double hour = 0, minute = 0;
  std::vector<int> at;
  for (size_t i = 0; i < presses.size(); ++i) {
    if (presses[i] == 'H') hour = clock::nextHour(hour);
    else minute = clock::nextMinute(minute);
    if (clock::opens(hour, minute)) at.push_back(static_cast<int>(i) + 1);
  }
  return at;
}

TEST(ClockHands, EightHourAndFourMinutePressesInAnyOrderOpenAtTheLastPress) {
  struct Case {
    std::string presses;
    std::vector<int> opens;
  } cases[] = {
      {"HHHHHHHHMMMM", {12}},
      {"MMMMHHHHHHHH", {12}},
      {"HMHMHMHMHHHH", {12}},
      {"MHHMHHMHHMHH", {12}},
      {std::string(20, 'H') + "MMMM", {24}},
      {"HHHHHHHMMMM", {}},                                // seven hour presses
      {"HHHHHHHHMMM", {}},                                // three minute presses
      {"HHHHHHHHHMMMM", {}},                              // nine hour presses
      {"HHHHHHHHMMMM" + std::string(12, 'H'), {12, 24}},  // twelve more: open again
      {"HHHHHHHHMMMM" + std::string(12, 'M'), {12, 24}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(openings(c.presses), c.opens) << c.presses;
}

TEST(ClockHands, EachHandRunsRoundItsTwelveStepsAndWrapsPastAFullTurn) {
  double hour = 0, minute = 0;
  std::vector<double> hours, minutes;
  for (int i = 0; i < 13; ++i) {
    hours.push_back(hour = clock::nextHour(hour));
    minutes.push_back(minute = clock::nextMinute(minute));
  }
  EXPECT_EQ(hours.front(), -30);
  EXPECT_EQ(hours[11], -360);
  EXPECT_EQ(hours[12], -30);
  EXPECT_EQ(minutes.front(), 30);
  EXPECT_EQ(minutes[11], 360);
  EXPECT_EQ(minutes[12], 30);
}

}  // namespace
