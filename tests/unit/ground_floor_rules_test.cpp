// The ground floor's puzzle rules as tables: the telephone's dialling and
// the emblem frame's slots. The scenes that use them are played in
// ground_floor_test.cpp and tests/scripts/act1_ground_floor.txt.

#include <gtest/gtest.h>

#include <string>

#include "act1/emblem_frame.h"
#include "act1/telephone_dial.h"

using act1::DialVerdict;

namespace {

// Dials every character of `number` into a fresh entry; the step of the last one.
act1::DialStep dialAll(const std::string& number, bool lineAlive, std::string& entry) {
  act1::DialStep last;
  for (char d : number) last = act1::dialDigit(entry, d, lineAlive);
  return last;
}

}  // namespace

TEST(TelephoneDial, TheNinthDigitDecides) {
  struct Case {
    const char* number;
    bool lineAlive;
    DialVerdict verdict;
  } cases[] = {
      {"716293740", true, DialVerdict::LatchOpens},
      {"716293740", false, DialVerdict::DeadLine},
      {"716293741", true, DialVerdict::WrongNumber},
      {"716293741", false, DialVerdict::WrongNumber},
      {"000000000", true, DialVerdict::WrongNumber},
      {"071629374", true, DialVerdict::WrongNumber},  // the number shifted by a leading zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.number) + (c.lineAlive ? " alive" : " dead"));
    std::string entry;
    act1::DialStep last = dialAll(c.number, c.lineAlive, entry);
    EXPECT_TRUE(last.turns);
    EXPECT_EQ(last.verdict, c.verdict);
    EXPECT_EQ(entry, c.number);
  }
}

TEST(TelephoneDial, EightDigitsDecideNothingAndATenthTouchDoesNothing) {
  std::string entry;
  for (char d : std::string("71629374")) {
    act1::DialStep step = act1::dialDigit(entry, d, true);
    EXPECT_TRUE(step.turns);
    EXPECT_EQ(step.verdict, DialVerdict::None);
  }
  EXPECT_EQ(entry, "71629374");
  EXPECT_EQ(act1::dialDigit(entry, '0', true).verdict, DialVerdict::LatchOpens);
  act1::DialStep tenth = act1::dialDigit(entry, '5', true);
  EXPECT_FALSE(tenth.turns);
  EXPECT_EQ(tenth.verdict, DialVerdict::None);
  EXPECT_EQ(entry, "716293740");
}

TEST(TelephoneDial, TheZeroWhirrsOnChannelFiveExceptAsTheNinthDigit) {
  std::string entry;
  EXPECT_EQ(act1::dialDigit(entry, '0', true).channel, 5);
  EXPECT_EQ(act1::dialDigit(entry, '7', true).channel, act1::kAnyChannel);
  dialAll("000000", true, entry);
  ASSERT_EQ(entry.size(), 8u);
  EXPECT_EQ(act1::dialDigit(entry, '0', true).channel, act1::kAnyChannel);
  EXPECT_TRUE(act1::dialOpened().turns);
  EXPECT_EQ(act1::dialOpened().channel, act1::kAnyChannel);
  EXPECT_EQ(act1::dialOpened().verdict, DialVerdict::None);
}

TEST(EmblemFrame, TheLastEmptySlotCompletesAndOnlyTheFirstTwoReload) {
  struct Case {
    int slot;
    std::array<bool, 3> before;
    bool completes, reloads;
  } cases[] = {
      {1, {false, false, false}, false, true},  {2, {true, false, false}, false, true},
      {3, {false, false, false}, false, false},  // the third first: no chime, no reload
      {3, {true, true, false}, true, false},     // the last one in slot 3
      {1, {false, true, true}, true, true},      // the last one in slot 1
      {2, {true, false, true}, true, true},     {1, {false, false, true}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    act1::EmblemPlacement p = act1::placeEmblem(c.slot, c.before);
    EXPECT_EQ(p.completes, c.completes);
    EXPECT_EQ(p.reloads, c.reloads);
  }
}
