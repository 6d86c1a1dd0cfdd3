// The laboratory's third keypad door: its code opens into E78LAB4B two
// seconds after enter. Nothing records that it was opened, so every
// passage asks for the code again.

#include "finalact/finalact.h"

namespace finalact {

void E78LAB4A(patterns::Scene& s) { patterns::labDoor(s, patterns::kLab4Door); }

}  // namespace finalact
