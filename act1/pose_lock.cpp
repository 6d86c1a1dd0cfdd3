/*
 * Decides from its arguments alone what a tap changes and which bolt opens. The selector becomes a
 * screen height, the height becomes a bolt number, and that number is weighed with the figure's
 * pose and the bolts already open. The caller keeps all three between taps.
 */
#include "act1/pose_lock.h"

namespace act1::pose {

Way next(Way way) {
  switch (way) {
    case Way::Both:
      return Way::Up;
    case Way::Up:
      return Way::Down;
    case Way::Down:
      return Way::Both;
  }
  return Way::Both;
}

Selector next(Selector selector) {
  switch (selector) {
    case Selector::Top:
      return Selector::Middle;
    case Selector::Middle:
      return Selector::Bottom;
    case Selector::Bottom:
      return Selector::Top;
  }
  return Selector::Top;
}

double selectorCentreY(Selector selector) {
  switch (selector) {
    case Selector::Top:
      return 75;
    case Selector::Middle:
      return 145;
    case Selector::Bottom:
      return 213;
  }
  return 75;
}

// The selector's centres 75, 145 and 213 fall into bands 1, 2 and 3, so moving a centre across 85
// or 155 changes its bolt.
int boltPointedAt(double centreY) {
  if (centreY < 85) return 1;
  if (centreY <= 155) return 2;
  return 3;
}

Figure figureOf(Way rightArm, Way leftArm, Way rightLeg, Way leftLeg) {
  Figure f;
  f[Limb::RightArm] = rightArm;
  f[Limb::LeftArm] = leftArm;
  f[Limb::RightLeg] = rightLeg;
  f[Limb::LeftLeg] = leftLeg;
  return f;
}

// Right arm, left arm, right leg, left leg; the cheerleaders' photo shows the
// same three poses on the girls numbered 1, 2 and 3.
const std::array<Figure, 3> kBoltPoses{
    figureOf(Way::Up, Way::Down, Way::Down, Way::Down),
    figureOf(Way::Down, Way::Up, Way::Up, Way::Down),
    figureOf(Way::Up, Way::Up, Way::Up, Way::Up),
};

std::optional<int> boltThatOpens(const Figure& figure, double selectorY, const std::array<bool, 3>& open) {
  int pointed = boltPointedAt(selectorY);
  // At most one bolt can match, since pointed is a single number; an open bolt yields nothing even
  // in its pose.
  for (int bolt = 1; bolt <= 3; ++bolt)
    if (!open[bolt - 1] && pointed == bolt && figure == kBoltPoses[bolt - 1]) return bolt;
  return std::nullopt;
}

}  // namespace act1::pose
