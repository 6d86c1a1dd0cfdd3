#pragma once

// The security door's switch panel: seven controls of two positions each,
// judged when its start button is pressed. Kept apart from the screen so
// that the judgement can be tested on its own.

#include <array>

namespace act3 {

// Every control in its first position (as each visit starts) is all false.
struct SwitchPanelSetting {
  std::array<bool, 4> leverDown{};  // levers 1 to 4: up (false) or down
  bool knobAMax = false;            // knob A: minimum (false) or maximum
  bool knobBMax = false;
  bool bigLeverB = false;  // the big lever: position a (false) or b
};

// Whether the start opens the door: levers 1 down, 2 up, 3 down, 4 up,
// knob A at minimum, knob B at maximum, the big lever at b, and the
// emergency battery in its slot. No other setting does.
bool panelOpensDoor(const SwitchPanelSetting& setting, bool batteryIn);

}  // namespace act3
