#include "engine/sdl/sdl_services.h"

#include <SDL.h>

namespace eng {

namespace {
// The names SDL_GetPrefPath builds the per-user folder from
// (~/.local/share/manor/manor/ on Linux).
constexpr const char* kOrganisation = "manor";
constexpr const char* kApplication = "manor";
}  // namespace

std::string SdlServices::documentsDir() {
  if (!documents_.empty()) return documents_;
  // Asked once: without a per-user folder (no home to put it in) there is
  // none for the whole run, and the game plays on without saving. The
  // current folder is never used instead: it may be anything, a source tree.
  if (asked_) return documents_;
  asked_ = true;
  if (char* path = SDL_GetPrefPath(kOrganisation, kApplication)) {
    documents_ = path;
    SDL_free(path);
    if (!documents_.empty() && documents_.back() != '/') documents_ += '/';
  }
  return documents_;
}

std::string SdlServices::deviceLanguage() {
  std::string language;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The list ends with an entry whose language is null.
    if (locales[0].language) language = languageOfLocale(locales[0].language);
    SDL_free(locales);
  }
  return language;
}

std::string SdlServices::platformName() { return SDL_GetPlatform(); }

bool SdlServices::openLink(const std::string& url) {
  if (!isWebLink(url)) return false;
  // SDL starts the desktop's opener directly (no shell reads the address).
  if (SDL_OpenURL(url.c_str()) != 0) {
    SDL_Log("Cannot open %s: %s", url.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
