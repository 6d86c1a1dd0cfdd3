#pragma once

// What the game asks of the system beside drawing and sound: the documents
// folder, text files, the device's language, the platform's name and links.

#include <optional>
#include <string>

namespace eng {

class Services {
 public:
  virtual ~Services() = default;
  // The folder for the save files, ending in '/'.
  virtual std::string documentsDir() = 0;
  // The language part of the first preferred locale ("es" for "es_ES.UTF-8"), or "".
  virtual std::string deviceLanguage() = 0;
  virtual std::string platformName() = 0;
  // Opens an http or https address in the browser (never through a shell);
  // returns false for any other address or when it cannot.
  virtual bool openLink(const std::string& url) = 0;
  // Nothing to hide on a desktop.
  virtual void hideStatusBar() {}
};

// Reads a whole file of at most `maxBytes`; nothing when missing, unreadable or larger.
std::optional<std::string> readTextFile(const std::string& path, size_t maxBytes);

// Replaces `path` with `content` atomically: a temporary file in the same
// folder, every write and the close checked, fsync, rename over the target,
// fsync of the folder. On any failure the old file stays whole and false is
// returned (with the reason in `error` when given).
bool atomicReplace(const std::string& path, const std::string& content, std::string* error = nullptr);

// Whether `url` is an http or https address fit to hand to a browser.
bool isWebLink(const std::string& url);

// "es_ES.UTF-8" -> "es", "en-US" -> "en", "" -> "".
std::string languageOfLocale(const std::string& locale);

}  // namespace eng
