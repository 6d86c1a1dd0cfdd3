/*
 * Pure rules for what the safe shows and when the can may be taken.
 */
#include "act3/safe_contents.h"

namespace act3 {

SafeContents safeContents(bool safeOpen, bool emblemTaken, bool gasTaken) {
  return {.emblem = safeOpen && !emblemTaken, .gas = safeOpen && !gasTaken};
}

bool gasReachable(bool gasTaken, bool emblemTaken, bool emblemFadedThisVisit, bool emblemTakenThisVisit) {
  if (gasTaken || !emblemTaken) return false;
  // An emblem taken earlier needs no fade.
  return !emblemTakenThisVisit || emblemFadedThisVisit;
}

}  // namespace act3
