// The upper floor's puzzle rules on their own: the disc mechanism's steps
// and lock, the wall map's cells and its entry of four digits. The scenes
// that use them are played in upper_floor_test.cpp.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "act1/disc_mechanism.h"
#include "act1/wall_map.h"

namespace {

using namespace act1;

TEST(DiscMechanism, StepsBy45AndWrapsFrom360To45) {
  const std::vector<std::pair<int, int>> steps{{45, 90},   {90, 135},  {135, 180}, {180, 225},
                                               {225, 270}, {270, 315}, {315, 360}, {360, 45}};
  for (auto [from, to] : steps) EXPECT_EQ(discs::step(from), to) << from;
  // Eight steps bring any angle round to itself, never through 0 or 405.
  for (int start = 45; start <= 360; start += 45) {
    int a = start;
    for (int i = 0; i < 8; ++i) {
      a = discs::step(a);
      EXPECT_GE(a, 45);
      EXPECT_LE(a, 360);
    }
    EXPECT_EQ(a, start);
  }
}

TEST(DiscMechanism, LocksWithTheRingUprightAndTheInnerDiscUprightOrUpsideDown) {
  struct Case {
    int inner, ring;
    bool locks;
  };
  const std::vector<Case> cases{
      {360, 360, true},
      {180, 360, true},  // the two solutions
      {360, 180, false},
      {180, 180, false},  // the ring is not symmetric
      {45, 360, false},
      {135, 360, false},
      {225, 360, false},
      {315, 360, false},
      {360, 45, false},
      {360, 315, false},
      {discs::kInnerStart, discs::kRingStart, false},  // every visit's start
  };
  for (const auto& c : cases) EXPECT_EQ(discs::locks(c.inner, c.ring), c.locks) << c.inner << " " << c.ring;
}

TEST(WallMap, ThirtySevenCellsOnTheGridWithFourNumberedOnes) {
  const auto& cells = wallmap::cells();
  ASSERT_EQ(cells.size(), 37u);
  std::set<std::pair<double, double>> places;
  std::vector<std::string> numbered;
  for (const auto& c : cells) {
    places.insert({c.x, c.y});
    if (c.digit != '0')
      numbered.push_back(std::string(1, c.digit) + "@" + std::to_string(int(c.x)) + "," + std::to_string(int(c.y)));
  }
  EXPECT_EQ(places.size(), 37u);
  EXPECT_EQ(numbered, (std::vector<std::string>{"1@160,97", "4@311,97", "3@160,198", "2@311,198"}));
  // Rows of 8, 8, 8, 7 and 6: the lower rows lack the first column, the last
  // one also the two rightmost.
  std::vector<int> perRow(5);
  const std::vector<double> rows{47, 97, 148, 198, 249};
  for (const auto& c : cells)
    for (size_t r = 0; r < rows.size(); ++r)
      if (c.y == rows[r]) ++perRow[r];
  EXPECT_EQ(perRow, (std::vector<int>{8, 8, 8, 7, 6}));
  EXPECT_EQ(places.count({59, 198}), 0u);
  EXPECT_EQ(places.count({411, 249}), 0u);
  EXPECT_EQ(places.count({361, 249}), 1u);
  // Names by column letter and row number, as the map's margins show them.
  EXPECT_EQ(cells.front().name, "cell-a1");
  EXPECT_EQ(cells.back().name, "cell-g5");
  for (const auto& c : cells)
    if (c.digit == '3') {
      EXPECT_EQ(c.name, "cell-c4");
    }
}

TEST(WallMap, FourTouchesAreAcceptedOnlyAsTheCodeWithTheListRead) {
  using O = wallmap::Outcome;
  struct Case {
    std::string digits;
    bool listRead;
    O last;
  };
  const std::vector<Case> cases{
      {"3142", true, O::Accepted},   {"3142", false, O::TurnedDown},  // the code before the list was read
      {"1234", true, O::TurnedDown}, {"2413", true, O::TurnedDown},   // the code backwards
      {"3140", true, O::TurnedDown},                                  // a plain cell
      {"0314", true, O::TurnedDown}, {"3333", true, O::TurnedDown},   // one cell touched four times
  };
  for (const auto& c : cases) {
    wallmap::Entry entry;
    for (size_t i = 0; i + 1 < c.digits.size(); ++i) EXPECT_EQ(entry.touch(c.digits[i], c.listRead), O::Counted);
    EXPECT_EQ(entry.touch(c.digits.back(), c.listRead), c.last) << c.digits;
    EXPECT_EQ(entry.clave(), c.digits);
    EXPECT_EQ(entry.contador(), 4);
  }
}

TEST(WallMap, TouchesAfterAcceptanceAreNotCounted) {
  wallmap::Entry entry;
  for (char d : std::string(wallmap::kCode)) entry.touch(d, true);
  EXPECT_EQ(entry.touch('1', true), wallmap::Outcome::Ignored);
  EXPECT_EQ(entry.clave(), "3142");
  EXPECT_EQ(entry.contador(), 4);
}

}  // namespace
