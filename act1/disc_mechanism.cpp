/*
 * Pure functions on angles that the caller keeps; nothing is stored here.
 */
#include "act1/disc_mechanism.h"

namespace act1::discs {

int step(int angle) { return angle >= kUpright ? kStep : angle + kStep; }

bool locks(int inner, int ring) { return ring == kUpright && (inner == kUpright || inner == kUpright / 2); }

}  // namespace act1::discs
