#pragma once

// The main menu's three outside links. Their addresses are settings: the
// defaults below, each replaceable by a line of `links.txt` in the app's
// documents folder (beside the save file), read once at start-up:
//
//   # the maker's pages
//   web = https://www.example.com/
//   microblog = https://microblog.example.com/maker
//   social = https://m.social.example.com/maker
//
// Blank lines and lines beginning with '#' are skipped. Only http and https
// addresses are taken; any other value, key or line leaves the default, and
// the console hears the first such line and how many there were.

#include <string>
#include <string_view>

namespace frontend {

struct Links {
  std::string web = "https://www.example.com/";
  std::string microblog = "https://microblog.example.com/manor";
  std::string social = "https://m.social.example.com/manor";
};

inline constexpr const char* kLinksFileName = "links.txt";

// Reads the settings text over the defaults; `log` hears one line about the
// lines it skipped, if any.
Links parseLinks(std::string_view text, void (*log)(const std::string&) = nullptr);

// Reads `links.txt` from the documents folder (the defaults when it is
// missing) and keeps the result for the menu.
void loadLinks();
const Links& links();

// Opens an address in the device's browser, only when it is an http or https
// address; returns whether the device took it.
bool openOutsideLink(const std::string& url);

}  // namespace frontend
