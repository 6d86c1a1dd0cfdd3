#pragma once

// The system services of the headless backend: a given documents folder, a
// given language and platform name, and links recorded instead of opened.

#include <functional>
#include <string>

#include "engine/services/services.h"

namespace eng {

class HeadlessServices final : public Services {
 public:
  // `documentsDir` gets a trailing '/' if it lacks one; "" is no folder at all. `platform` "" means
  // the real platform's name. `recordLink` receives every link accepted.
  HeadlessServices(std::string documentsDir, std::string language, std::string platform,
                   std::function<void(const std::string&)> recordLink);

  std::string documentsDir() override { return documents_; }
  std::string deviceLanguage() override { return language_; }
  std::string platformName() override { return platform_; }
  // Records an http or https address; refuses (false) any other.
  bool openLink(const std::string& url) override;

 private:
  std::string documents_;
  std::string language_;
  std::string platform_;
  std::function<void(const std::string&)> recordLink_;
};

}  // namespace eng
