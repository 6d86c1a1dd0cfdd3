#pragma once

// The system services for players, over SDL: the per-user save folder, the
// preferred locale, the platform's name and the browser.

#include <string>

#include "engine/services/services.h"

namespace eng {

class SdlServices : public Services {
 public:
  // The folder is looked up once, the first time it is asked for.
  std::string documentsDir() override;
  std::string deviceLanguage() override;
  std::string platformName() override;
  bool openLink(const std::string& url) override;

 private:
  std::string documents_;
  bool asked_ = false;
};

}  // namespace eng
