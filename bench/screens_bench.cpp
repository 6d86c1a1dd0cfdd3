// The game headless against its own clock: how long each registered screen
// takes to build (the worst and the median, with the worst one named), and
// how many times faster than real time a whole playthrough script runs.
//
// The script is tests/scripts/playthrough_a_es.txt, the whole game to
// ending A, unless MANOR_BENCH_SCRIPT names another.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "engine/engine.h"
#include "engine/headless/headless_app.h"
#include "engine/sdl/asset_roots.h"
#include "tools/manor-script/script_player.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

eng::HeadlessOptions quietGame() {
  eng::HeadlessOptions o;
  o.assetRoots = eng::defaultAssetRoots();
  o.echoConsole = false;
  return o;
}

// Every registered screen built from the menu, one after another, each
// timed from the change to the end of its build; each iteration builds them
// all once. A screen's time is its median over the iterations, so that one
// stall of a shared machine does not make it the worst.
void BM_EveryScreenBuild(benchmark::State& state) {
  eng::HeadlessApp app(quietGame(), manorStart);
  app.wait(500);
  auto& scenes = app.engine().scenes();
  const std::vector<std::string> names = scenes.names();
  std::vector<std::vector<double>> times(names.size());
  for (auto _ : state) {
    for (size_t i = 0; i < names.size(); ++i) {
      scenes.change("E00MENU", eng::Transition::None);
      scenes.processPending();
      Clock::time_point t = Clock::now();
      scenes.change(names[i], eng::Transition::None);
      scenes.processPending();
      times[i].push_back(msSince(t));
      scenes.closePopup();
    }
  }
  std::vector<double> typical;
  for (auto& t : times) {
    std::sort(t.begin(), t.end());
    typical.push_back(t[t.size() / 2]);
  }
  std::vector<double> sorted = typical;
  std::sort(sorted.begin(), sorted.end());
  size_t worst = std::max_element(typical.begin(), typical.end()) - typical.begin();
  state.counters["screens"] = static_cast<double>(names.size());
  state.counters["worst_ms"] = sorted.back();
  state.counters["median_ms"] = sorted[sorted.size() / 2];
  state.SetLabel("worst " + names[worst]);
}
BENCHMARK(BM_EveryScreenBuild)->Unit(benchmark::kMillisecond)->Iterations(9);

std::string playthroughPath() {
  const char* chosen = std::getenv("MANOR_BENCH_SCRIPT");
  return chosen && *chosen ? chosen : std::string(MANOR_SOURCE_DIR) + "/tests/scripts/playthrough_a_es.txt";
}

// A whole playthrough script, command by command: the counter is the game
// time it plays per second of real time (the clock starts again at a
// relaunch, so each command's game time is taken on its own).
void BM_PlaythroughAgainstRealTime(benchmark::State& state) {
  std::ifstream in(playthroughPath());
  std::stringstream text;
  text << in.rdbuf();
  std::ostringstream parseErrors;
  auto script = script::parseScript(playthroughPath(), text.str(), parseErrors);
  if (!script) {
    state.SkipWithError(("cannot read the script: " + parseErrors.str()).c_str());
    return;
  }
  double gameMs = 0, realMs = 0;
  for (auto _ : state) {
    Clock::time_point t = Clock::now();
    eng::HeadlessApp app(quietGame(), manorStart);
    std::ostringstream out, err;
    script::ScriptPlayer player(app, out, err);
    for (const auto& line : script->lines) {
      const eng::Engine* before = &app.engine();
      double from = app.engine().now();
      if (auto failed = player.execute(line.command)) {
        state.SkipWithError(("line " + std::to_string(line.number) + " failed: " + *failed).c_str());
        return;
      }
      double now = app.engine().now();
      gameMs += (&app.engine() == before && now >= from) ? now - from : now;
    }
    realMs += msSince(t);
  }
  state.counters["game_s"] = gameMs / 1000.0 / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = realMs > 0 ? gameMs / realMs : 0;
  state.SetLabel(script->name.substr(script->name.find_last_of('/') + 1));
}
BENCHMARK(BM_PlaythroughAgainstRealTime)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
