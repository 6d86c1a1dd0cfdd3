#pragma once

namespace game {

// The whole-game reset: the saved fields but the held ones to their new-game
// defaults, the language chosen again from the device, the labels relabelled,
// every item removed, the tray closed and the save line written. The music,
// the volumes in use, the screen and the overlay's visibility stay.
void reiniciarestado();

// The menu's new game: whatever a load brought in (a damaged save may name
// no scene yet hold progress), the game starts from nothing. Every flag field
// takes its new-game value and every item leaves the tray; the language, the
// volumes and the music stay as the player has them. Nothing is written.
void startNewGame();

}  // namespace game
