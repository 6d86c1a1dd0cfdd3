#pragma once

// The rules of the painting's pose lock in the attic: a figure whose four
// limbs each show one of three ways, a selector that points at one of three
// bolts, and the pose that opens each bolt. The scene E35OSPREL draws and
// animates; these functions decide.

#include <array>
#include <optional>

namespace act1::pose {

// Left and right are the sides of the screen.
enum class Limb { LeftArm, RightArm, LeftLeg, RightLeg };

// "both" shows the two positions at once, as the figure starts.
enum class Way { Both, Up, Down };

// A tap moves a limb on: both to up, up to down, down to both.
Way next(Way way);

// The figure's four limbs, indexed by Limb.
struct Figure {
  std::array<Way, 4> ways{Way::Both, Way::Both, Way::Both, Way::Both};
  Way& operator[](Limb limb) { return ways[static_cast<int>(limb)]; }
  Way operator[](Limb limb) const { return ways[static_cast<int>(limb)]; }
  bool operator==(const Figure&) const = default;
};

// A figure in a pose, its limbs named as the poses' table lists them.
Figure figureOf(Way rightArm, Way leftArm, Way rightLeg, Way leftLeg);

// Where the selector points: at bolt 1 (top), 2 (middle) or 3 (bottom).
enum class Selector { Top, Middle, Bottom };

// A tap moves the selector on: top, middle, bottom, top again.
Selector next(Selector selector);
// The selector's centre on the screen in each place.
double selectorCentreY(Selector selector);
// The bolt (1 to 3) that a selector centred at `y` points at: above 85 the
// first, from 85 to 155 the second, below 155 the third.
int boltPointedAt(double centreY);

// The pose that opens each bolt, bolts 1 to 3 at indexes 0 to 2.
extern const std::array<Figure, 3> kBoltPoses;

// After a limb change: the bolt (1 to 3) that opens now, if any. A bolt
// opens when it is still closed, the selector points at it and the figure
// stands in its pose. `open` holds the bolts' fields, bolts 1 to 3.
std::optional<int> boltThatOpens(const Figure& figure, double selectorY, const std::array<bool, 3>& open);

}  // namespace act1::pose
