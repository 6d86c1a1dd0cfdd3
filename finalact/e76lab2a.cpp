// The laboratory's first keypad door: its code opens into E76LAB2B two
// seconds after enter. Nothing records that it was opened, so every
// passage asks for the code again.

#include "finalact/finalact.h"

namespace finalact {

void E76LAB2A(patterns::Scene& s) { patterns::labDoor(s, patterns::kLab2Door); }

}  // namespace finalact
