/*
 * Picks the starting language code and records it in `idioma`, where each banner reads it when it
 * is built.
 */
#include "core/language.h"

#include "core/game_state.h"
#include "engine/engine.h"

namespace game {

std::string chooseLanguageFromDevice() {
  auto& services = eng::engine().services();
  std::string code = "en";
  if (services.platformName() == "Android") eng::engine().log(kAndroidLanguageNotice);
  else if (services.deviceLanguage() == "es") code = "es";
  setText("idioma", code);
  return code;
}

}  // namespace game
