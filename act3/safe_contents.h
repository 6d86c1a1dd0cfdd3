#pragma once

// What the janitor's safe shows: the third emblem in front and the gas can
// behind it. The emblem counts as taken at the touch (so that it can never
// be both held and in the safe, whenever the game is saved or left); the
// can answers only once the emblem's fade-out has cleared the way, which
// on a later visit it always has.

namespace act3 {

struct SafeContents {
  bool emblem = false;  // the emblem's picture is drawn
  bool gas = false;     // the can's picture is drawn
};

// At build, from the saved fields.
SafeContents safeContents(bool safeOpen, bool emblemTaken, bool gasTaken);

// Whether a touch on the can takes it: the can is there, and the emblem
// is gone (taken on an earlier visit, or its fade-out over in this one).
bool gasReachable(bool gasTaken, bool emblemTaken, bool emblemFadedThisVisit, bool emblemTakenThisVisit);

}  // namespace act3
