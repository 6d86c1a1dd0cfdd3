#pragma once

// What the game asks of the system beside drawing and sound: the documents
// folder, text files, the device's language, the platform's name and links.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Services {
 public:
  virtual ~Services() = default;
  // The folder for the save files, ending in '/'; "" when the system gives
  // none (then nothing is saved).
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

// Whether a file that is a symbolic link is read through to what it names.
enum class ThroughLinks { Yes, No };

// Reads a whole file of at most `maxBytes`; nothing when missing, unreadable,
// larger, or not a regular file (a named pipe is refused without waiting;
// with ThroughLinks::No, so is a link, whatever it names).
std::optional<std::string> readTextFile(const std::string& path, size_t maxBytes,
                                        ThroughLinks links = ThroughLinks::Yes);

// Replaces `path` with `content` atomically: a temporary file in the same
// folder, every write and the close checked, fsync, rename over the target,
// fsync of the folder. On any failure the old file stays whole and false is
// returned (with the reason in `error` when given). When the folder may not
// be written but the file may, the file is rewritten in place instead.
bool atomicReplace(const std::string& path, const std::string& content, std::string* error = nullptr);

// Rewrites an existing, writable regular file with `content`, truncating it
// first. False (with `error` left alone) when it cannot be opened for
// writing; false with a reason when it is no regular file (a link is none:
// what it names is never written) or a write fails.
bool writeInPlace(const std::string& path, const std::string& content, std::string* error = nullptr);

// The start of the names atomicReplace gives its temporary files for `name`
// (six random characters follow).
std::string temporaryPrefix(const std::string& name);

// Removes the temporary files that saves of `names` left in `folder` when
// they were cut off (a kill mid-save). Returns how many went.
int removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& names);

// `text` fit for one console line: every byte that is not printable ASCII
// written as \xNN (a backslash as \\), and anything past `maxBytes` cut off
// with "...", so a file quoted in a message can neither drive the terminal
// nor flood it.
std::string consoleQuote(std::string_view text, size_t maxBytes = 80);

// Whether `url` is an http or https address fit to hand to a browser.
bool isWebLink(const std::string& url);

// "es_ES.UTF-8" -> "es", "en-US" -> "en", "" -> "".
std::string languageOfLocale(const std::string& locale);

}  // namespace eng
