#pragma once

// The system services in the browser: the documents folder is kept in the
// browser's storage for the page, the language is the browser's first
// preferred one, links open in a new tab, and hiding the status bar is going
// full screen (in landscape where allowed) at the next touch.

#include "engine/services/services.h"

namespace eng {

// The folder of the saves in the browser's file system.
inline constexpr const char* kWebDocuments = "/documents/";

class WebServices : public Services {
 public:
  std::string documentsDir() override { return kWebDocuments; }
  std::string deviceLanguage() override;
  std::string platformName() override { return "Emscripten"; }
  bool openLink(const std::string& url) override;
  void hideStatusBar() override;
};

}  // namespace eng
