#include "core/save_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/game_state.h"
#include "core/language.h"
#include "core/screens.h"
#include "engine/engine.h"
#include "engine/services/services.h"

namespace game {

namespace {

// The files the game writes into the documents folder with a safe replace.
const std::vector<std::string>& ownFiles() {
  static const std::vector<std::string> names = {kSaveFileName, "datos.txt", kDamagedSaveFileName};
  return names;
}

bool& canSave() {
  static bool possible = true;
  return possible;
}

// The file itself, not what it names when it is a link: a save file that
// is a link is not one the game wrote, and is neither read nor written
// through (a link could make the game copy or overwrite any file).
bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void newGame() {
  state().setNewGameDefaults();
  chooseLanguageFromDevice();
}

std::string documents() { return eng::engine().services().documentsDir(); }

// Decides once per run whether the game can save, and tells the console
// when it cannot. A folder that may not be written still saves when the
// save file in it may be (it is rewritten in place).
void checkSaveFolder(const std::string& folder) {
  auto& engine = eng::engine();
  canSave() = true;
  if (folder.empty()) {
    canSave() = false;
    engine.log("There is no folder for the save files: the game plays on without saving");
    return;
  }
  std::string path = folder + kSaveFileName;
  if (::access(folder.c_str(), W_OK) != 0 && !(isRegularFile(path) && ::access(path.c_str(), W_OK) == 0)) {
    canSave() = false;
    engine.log("The folder " + eng::consoleQuote(folder, 200) + " cannot be written: the game plays on without saving");
  }
}

// Keeps what was read beside the save file before anything overwrites it.
void keepDamaged(const std::string& folder, const std::string& content) {
  if (!canSave()) return;
  std::string error;
  if (!eng::atomicReplace(folder + kDamagedSaveFileName, content, &error))
    eng::engine().log(std::string("The damaged save could not be kept: ") + error);
}

}  // namespace

std::string saveFilePath() {
  std::string folder = documents();
  return folder.empty() ? std::string() : folder + kSaveFileName;
}

bool savingPossible() { return canSave(); }

void cargarestado() {
  auto& engine = eng::engine();
  std::string folder = documents();
  state().clearRunOnly();
  checkSaveFolder(folder);
  if (folder.empty()) {
    newGame();
    return;
  }
  if (canSave()) eng::removeStaleTemporaries(folder, ownFiles());

  std::string path = folder + kSaveFileName;
  auto content = eng::readTextFile(path, kMaxSaveLineBytes, eng::ThroughLinks::No);
  if (!content) {
    if (isRegularFile(path)) {
      // Too large to be a save line: moved aside whole rather than lost.
      engine.log(std::string(kSaveFileName) + " is larger than " + std::to_string(kMaxSaveLineBytes) +
                 " bytes or cannot be read: a new game");
      if (canSave() && ::rename(path.c_str(), (folder + kDamagedSaveFileName).c_str()) == 0)
        engine.log(std::string("It is kept as ") + kDamagedSaveFileName);
    } else if (exists(path)) {
      engine.log(std::string(kSaveFileName) + " is not a regular file: a new game");
    }
    newGame();
    return;
  }
  engine.log(kLoadingLine);
  LoadReport report = state().load(*content, isResumableScene);
  if (report.languageReplaced) chooseLanguageFromDevice();
  if (report.replaced > 0) {
    engine.log(std::string(kSaveFileName) + ": " + std::to_string(report.replaced) + " of " +
               std::to_string(kSavedFieldCount) + " fields were missing or damaged and took their defaults (first: " +
               report.firstReplaced + "); the line as read is kept as " + kDamagedSaveFileName);
    keepDamaged(folder, *content);
  }
}

bool guardarestado() {
  if (!canSave()) return false;
  std::string error;
  if (eng::atomicReplace(saveFilePath(), state().saveLine(), &error)) return true;
  eng::engine().log("The game could not be saved: " + error);
  return false;
}

}  // namespace game
