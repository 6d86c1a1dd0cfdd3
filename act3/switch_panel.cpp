/*
 * Matches the setting against one fixed combination, the four levers compared as a whole array.
 */
#include "act3/switch_panel.h"

namespace act3 {

bool panelOpensDoor(const SwitchPanelSetting& s, bool batteryIn) {
  const std::array<bool, 4> levers{true, false, true, false};
  return batteryIn && s.leverDown == levers && !s.knobAMax && s.knobBMax && s.bigLeverB;
}

}  // namespace act3
