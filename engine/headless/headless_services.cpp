#include "engine/headless/headless_services.h"

#include <SDL.h>

#include <utility>

namespace eng {

HeadlessServices::HeadlessServices(std::string documentsDir, std::string language, std::string platform,
                                   std::function<void(const std::string&)> recordLink)
    : documents_(std::move(documentsDir)),
      language_(std::move(language)),
      platform_(std::move(platform)),
      recordLink_(std::move(recordLink)) {
  // "" stays "": a device that gives no folder for saves.
  if (!documents_.empty() && documents_.back() != '/') documents_ += '/';
  // SDL knows the platform it was built for without being initialised.
  if (platform_.empty()) platform_ = SDL_GetPlatform();
}

bool HeadlessServices::openLink(const std::string& url) {
  if (!isWebLink(url)) return false;
  if (recordLink_) recordLink_(url);
  return true;
}

}  // namespace eng
