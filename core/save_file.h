#pragma once

// The save line on disk: `datosb.txt` in the app's documents folder.

#include <string>

namespace game {

inline constexpr const char* kSaveFileName = "datosb.txt";
inline constexpr const char* kLoadingLine = "Cargando Estado...";

// The full path of the save file in the documents folder.
std::string saveFilePath();

// Brings the game state into memory at start-up: the save line when the file
// can be read (mended field by field where it is short or damaged), or else
// the new-game defaults with the language chosen from the device.
void cargarestado();

// Writes the save line. The old file is replaced atomically, so a failed or
// cut-off write leaves it whole; the failure is logged, the game in memory
// stays as it is and play goes on. Returns whether the line was written.
bool guardarestado();

}  // namespace game
