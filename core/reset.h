#pragma once

namespace game {

// The whole-game reset: the saved fields but the held ones to their new-game
// defaults, the language chosen again from the device, the labels relabelled,
// every item removed, the tray closed and the save line written. The music,
// the volumes in use, the screen and the overlay's visibility stay.
void reiniciarestado();

}  // namespace game
