/*
 * Builds a frame's picture path, taking frames 0 to 3 from the safe code's digits.
 */
#include "act1/projector_run.h"

#include "core/patterns/keypad.h"

namespace act1::projector {

std::string framePicture(int frame) {
  if (frame == kFrameA) return "Graficos/e30fa.png";
  if (frame == kFrameB) return "Graficos/e30fb.png";
  return std::string("Graficos/e30f") + patterns::kSafeCode[frame] + ".png";
}

}  // namespace act1::projector
