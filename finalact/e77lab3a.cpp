// The laboratory's second keypad door: its code opens into E77LAB3B two
// seconds after enter. Nothing records that it was opened, so every
// passage asks for the code again.

#include "finalact/finalact.h"

namespace finalact {

void E77LAB3A(patterns::Scene& s) { patterns::labDoor(s, patterns::kLab3Door); }

}  // namespace finalact
