// The roof room, the attic rooms, the painting's pose lock and the treasure
// map: the pose lock's rules, then the scenes in the whole game. The road
// through them is played by tests/scripts/act1_roof_attic.txt; this file
// holds what a script cannot see.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "act1/pose_lock.h"

namespace {

using namespace act1::pose;

Figure figure(Way rightArm, Way leftArm, Way rightLeg, Way leftLeg) {
  Figure f;
  f[Limb::RightArm] = rightArm;
  f[Limb::LeftArm] = leftArm;
  f[Limb::RightLeg] = rightLeg;
  f[Limb::LeftLeg] = leftLeg;
  return f;
}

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
