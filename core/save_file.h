#pragma once

// The save line on disk: `datosb.txt` in the app's documents folder.

#include <string>

namespace game {

inline constexpr const char* kSaveFileName = "datosb.txt";
inline constexpr const char* kLoadingLine = "Cargando Estado...";
// Beside the save file: a line as read that the load had to mend, kept so
// that the next save does not silently lose it.
inline constexpr const char* kDamagedSaveFileName = "datosb.txt.damaged";

// The full path of the save file in the documents folder ("" when the game
// has no folder to save in).
std::string saveFilePath();

// Brings the game state into memory at start-up: the save line when the file
// can be read (mended field by field where it is short or damaged), or else
// the new-game defaults with the language chosen from the device. It first
// finds out whether the game can save at all, says so once when it cannot,
// and clears away temporary files that a kill during a save left behind.
void cargarestado();

// Whether saves can be written this run: there is a documents folder, and
// it or the save file in it may be written.
bool savingPossible();

// Writes the save line. The old file is replaced atomically, so a failed or
// cut-off write leaves it whole; the failure is logged, the game in memory
// stays as it is and play goes on. Returns whether the line was written
// (false, quietly, when saving is not possible this run).
bool guardarestado();

}  // namespace game
