// manor-script: starts the game headless, exactly as the app starts, and runs
// play scripts against it.
//
//   manor-script [--save-dir DIR] [--shots DIR] [--device-language CODE] [--platform NAME] [--scale S] SCRIPT...
//   manor-script --contact-sheet DIR     every screen, small and named, one PNG per language

#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "engine/headless/headless_app.h"
#include "tools/manor-script/contact_sheet.h"
#include "tools/manor-script/script_player.h"

namespace {

// Usage errors share exit code 2 with unparsable scripts, so a caller sees one code for input that
// never got as far as play. Returning the code lets main end with `return usage(...)`.
int usage(const std::string& problem) {
  std::cerr
      << "manor-script: " << problem << "\n"
      << "usage: manor-script [--save-dir DIR] [--shots DIR] [--device-language CODE] [--platform NAME] [--scale S] "
         "SCRIPT...\n"
      << "       manor-script --contact-sheet DIR\n";
  return script::kExitUnparsable;
}

// Takes the text only when from_chars uses it up: "1.5" gives 1.5, while "1.5x" stops before the
// end and is refused. The range runs from just above 0 up to and including 8, and isfinite keeps
// out "inf" and "nan", which from_chars reads as numbers.
bool parseScale(const std::string& text, double& scale) {
  auto end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, scale);
  return ec == std::errc() && p == end && std::isfinite(scale) && scale > 0 && scale <= 8;
}

}  // namespace

int main(int argc, char** argv) {
  eng::HeadlessOptions options;
  std::vector<std::string> scripts;
  std::string shots = script::kShotDir;
  std::string contactSheets;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Steps `i` onto the option's value, so the loop does not read that value again as an option
    // or a script. False means the command line ended first.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (arg == "--save-dir") {
      if (!value(options.saveDir) || options.saveDir.empty()) return usage("--save-dir needs a folder");
    } else if (arg == "--shots") {
      if (!value(shots) || shots.empty()) return usage("--shots needs a folder");
    } else if (arg == "--device-language") {
      if (!value(options.deviceLanguage)) return usage("--device-language needs a code");
    } else if (arg == "--platform") {
      if (!value(options.platform) || options.platform.empty()) return usage("--platform needs a name");
    } else if (arg == "--scale") {
      std::string s;
      if (!value(s) || !parseScale(s, options.scale)) return usage("--scale needs a number above 0");
    } else if (arg == "--contact-sheet") {
      if (!value(contactSheets) || contactSheets.empty()) return usage("--contact-sheet needs a folder");
    } else if (arg == "--") {
      // After "--" the remaining arguments are scripts, even those that begin with '-'.
      for (++i; i < argc; ++i) scripts.emplace_back(argv[i]);
    } else if (arg.size() > 1 && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else {
      scripts.push_back(arg);
    }
  }
  // This is settled before the check for scripts, because a contact sheet needs none.
  if (!contactSheets.empty()) {
    options.assetRoots = eng::defaultAssetRoots();
    return script::writeContactSheets(contactSheets, options, std::cout, std::cerr);
  }
  if (scripts.empty()) return usage("no script given");

  // Every script is read and parsed before the game starts: a typo costs no play.
  auto parsed = script::loadScripts(scripts, std::cerr);
  if (!parsed) return script::kExitUnparsable;

  options.assetRoots = eng::defaultAssetRoots();
  eng::HeadlessApp app(options, manorStart);
  script::ScriptPlayer player(app, std::cout, std::cerr);
  player.setShotDir(shots);
  // One app and one player serve all the scripts, so each starts where the one before left the
  // game, and `log` compares across them. The first failure ends the run, and its code becomes the
  // exit code.
  for (const auto& s : *parsed) {
    int code = player.play(s);
    if (code != script::kExitPassed) return code;
  }
  return script::kExitPassed;
}
