#pragma once

// What the screens themselves say about their pictures: the game is started
// headless, each screen is built in a language, and its display tree is
// listed (every picture with its file and place, every hotspot with its
// short name and rectangle) together with every sound it asked for.
//
// The listing runs in a child process (this program again, with --probe),
// so a screen that crashes is reported by name and cannot take the
// generator down with it.

#include <map>
#include <string>
#include <vector>

#include "assetgen/listing.h"

namespace eng {
class Engine;
class HeadlessApp;
}  // namespace eng

namespace assetgen {

// ---- In the child ----

// Builds each screen in each language and prints the listings on stdout.
// `state` is "fresh" (new-game fields) or "done" (every story field 1).
int runProbe(const std::vector<std::string>& screens, const std::vector<std::string>& langs, const std::string& state,
             const std::string& assetDir);

// Lists one built screen of a running headless game (also used by the tests).
ScreenListing listScreen(eng::HeadlessApp& app, const std::string& screen, const std::string& lang);
// Lists what start-up made on the stage outside the screens (the inventory
// overlay) and every sound loaded since the game started, as the pseudo
// screen "startup".
ScreenListing listStartup(eng::HeadlessApp& app, const std::string& lang);
inline constexpr const char* kStartupScreen = "startup";
// Every screen registered, as far as a list of candidate names can tell.
std::vector<std::string> registeredAmong(eng::Engine& engine, const std::vector<std::string>& candidates);

// ---- In the parent ----

// Runs `self --probe ...` and reads its listings; false with the reason
// (a crash names the screen being built).
bool probeScreens(const std::string& self, const std::vector<std::string>& screens,
                  const std::vector<std::string>& langs, const std::string& state, const std::string& assetDir,
                  std::map<std::string, ScreenListing>& out, std::string& error);

}  // namespace assetgen
