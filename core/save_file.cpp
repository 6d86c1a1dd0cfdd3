#include "core/save_file.h"

#include <sys/stat.h>

#include "core/game_state.h"
#include "core/language.h"
#include "core/screens.h"
#include "engine/engine.h"
#include "engine/services/services.h"

namespace game {

namespace {

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

void newGame() {
  state().setNewGameDefaults();
  chooseLanguageFromDevice();
}

}  // namespace

std::string saveFilePath() { return eng::engine().services().documentsDir() + kSaveFileName; }

void cargarestado() {
  auto& engine = eng::engine();
  std::string path = saveFilePath();
  state().clearRunOnly();
  auto content = eng::readTextFile(path, kMaxSaveLineBytes);
  if (!content) {
    if (exists(path))
      engine.log(std::string(kSaveFileName) + " cannot be read or is larger than " +
                 std::to_string(kMaxSaveLineBytes) + " bytes: a new game");
    newGame();
    return;
  }
  engine.log(kLoadingLine);
  LoadReport report = state().load(*content, isResumableScene);
  if (report.languageReplaced) chooseLanguageFromDevice();
  if (report.replaced > 0)
    engine.log(std::string(kSaveFileName) + ": " + std::to_string(report.replaced) + " of " +
               std::to_string(kSavedFieldCount) + " fields were missing or damaged and took their defaults (first: " +
               report.firstReplaced + ")");
}

bool guardarestado() {
  std::string error;
  if (eng::atomicReplace(saveFilePath(), state().saveLine(), &error)) return true;
  eng::engine().log("The game could not be saved: " + error);
  return false;
}

}  // namespace game
