#pragma once

// The rules of the left-hand bedroom's wooden mechanism: three concentric
// discs on the wall, of which the inner disc and the middle ring turn in
// steps of 45 degrees and the outer ring stays fixed. The mechanism locks
// when the ring stands upright (360) and the inner disc upright or upside
// down (360 or 180): the inner disc's groove runs through its centre, so it
// lines up either way.
//
// Angles are degrees clockwise and always one of 45, 90, ..., 360: a disc at
// 360 steps on to 45, never to 0 or 405, so they compare exactly.

namespace act1::discs {

inline constexpr int kStep = 45;
inline constexpr int kInnerStart = 225;  // every unsolved visit starts here
inline constexpr int kRingStart = 270;
inline constexpr int kUpright = 360;  // both discs are drawn so once locked

// The angle after one step.
int step(int angle);

// Whether the ring and the inner disc stand where the mechanism locks.
bool locks(int inner, int ring);

}  // namespace act1::discs
