#include "frontend/links.h"

#include <optional>

#include "engine/engine.h"
#include "engine/services/services.h"

namespace frontend {

namespace {

// Small enough for three lines and their comments; a larger file is not ours.
constexpr size_t kMaxLinksBytes = 16 * 1024;

Links& current() {
  static Links l;
  return l;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

void engineLog(const std::string& line) {
  if (eng::hasEngine()) eng::engine().log(line);
}

}  // namespace

Links parseLinks(std::string_view text, void (*log)(const std::string&)) {
  Links out;
  // Only the first skipped line is told, quoted escaped and cut short, and
  // then how many there were: the file may hold anything (it may be a link
  // to another file), and its lines are not the console's to show.
  int skipped = 0;
  std::string first;
  auto skip = [&](std::string_view line, const char* why) {
    if (skipped++ == 0) first = std::string(why) + ": " + eng::consoleQuote(line);
  };
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      skip(line, "not a setting");
      continue;
    }
    std::string_view key = trim(line.substr(0, eq));
    std::string value(trim(line.substr(eq + 1)));
    std::string* slot = key == "web"         ? &out.web
                        : key == "microblog" ? &out.microblog
                        : key == "social"    ? &out.social
                                             : nullptr;
    if (!slot) {
      skip(line, "unknown setting");
      continue;
    }
    if (!eng::isWebLink(value)) {
      skip(line, "not an http or https address");
      continue;
    }
    *slot = std::move(value);
  }
  if (log && skipped == 1) log(std::string(kLinksFileName) + ": " + first);
  if (log && skipped > 1)
    log(std::string(kLinksFileName) + ": " + std::to_string(skipped) + " lines skipped, the first: " + first);
  return out;
}

void loadLinks() {
  std::string folder = eng::engine().services().documentsDir();
  std::optional<std::string> text;
  if (!folder.empty()) text = eng::readTextFile(folder + kLinksFileName, kMaxLinksBytes);
  current() = text ? parseLinks(*text, engineLog) : Links{};
}

const Links& links() { return current(); }

bool openOutsideLink(const std::string& url) {
  if (!eng::isWebLink(url)) {
    engineLog("Not an http or https address, not opened: " + eng::consoleQuote(url));
    return false;
  }
  return eng::engine().services().openLink(url);
}

}  // namespace frontend
