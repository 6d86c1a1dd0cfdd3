// The real game, headless, at the window's default 960x640: its title and
// cabin frames with each painter, a document page drawn shrunk (at 480x320
// too), the longest frame of a first walk through
// the screens (pictures decoded on first sight included), start-up to the
// first title frame, how many frames a still screen draws, and memory over
// many screen changes. The generated pictures are read from the build's
// assets folder, as the game reads them.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "engine/engine.h"
#include "engine/frame_changes.h"
#include "engine/headless/headless_app.h"
#include "engine/sdl/asset_roots.h"
#include "engine/sdl/renderer.h"

namespace {

constexpr int kWidth = 960, kHeight = 640;

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

eng::HeadlessOptions gameOptions() {
  eng::HeadlessOptions o;
  o.assetRoots = eng::defaultAssetRoots();
  return o;
}

// A target surface and a renderer that draws into it with one painter.
struct Target {
  enum class Painter { Own, SdlSoftware };
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<eng::Renderer> renderer;

  int width, height;

  explicit Target(Painter p, int w = kWidth, int h = kHeight) : width(w), height(h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (p == Painter::Own) {
      renderer = std::make_unique<eng::Renderer>(surface);
    } else {
      sdl = SDL_CreateSoftwareRenderer(surface);
      renderer = std::make_unique<eng::Renderer>(sdl);
    }
  }
  ~Target() {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void draw(eng::Engine& e) {
    renderer->draw(e, width, height);
    if (sdl) SDL_RenderPresent(sdl);
  }
};

// The game brought to a screen and left there until its entry has played,
// at a content scale (2: the x2 pictures).
std::unique_ptr<eng::HeadlessApp> gameOn(const char* screen, double settleMs, double scale = 2) {
  eng::HeadlessOptions options = gameOptions();
  options.scale = scale;
  auto app = std::make_unique<eng::HeadlessApp>(options, manorStart);
  app->wait(500);
  app->engine().scenes().change(screen, eng::Transition::None);
  app->wait(settleMs);
  return app;
}

void drawFrames(benchmark::State& state, const char* screen, double settleMs, Target::Painter painter) {
  auto app = gameOn(screen, settleMs);
  Target target(painter);
  target.draw(app->engine());  // pictures decoded before timing
  for (auto _ : state) {
    app->frame();
    target.draw(app->engine());
  }
}

void BM_TitleFrameOwnPainter(benchmark::State& s) { drawFrames(s, "E00TITULO", 500, Target::Painter::Own); }
void BM_TitleFrameSdlSoftware(benchmark::State& s) { drawFrames(s, "E00TITULO", 500, Target::Painter::SdlSoftware); }
void BM_CabinFrameOwnPainter(benchmark::State& s) { drawFrames(s, "E02CASETA", 3000, Target::Painter::Own); }
void BM_CabinFrameSdlSoftware(benchmark::State& s) { drawFrames(s, "E02CASETA", 3000, Target::Painter::SdlSoftware); }
BENCHMARK(BM_TitleFrameOwnPainter)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_TitleFrameSdlSoftware)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CabinFrameOwnPainter)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CabinFrameSdlSoftware)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The old computer's progress report open over its screen, the page drawn
// at nine tenths of the canvas, at the window's scale 1 (480x320, the plain
// pictures) and 2 (960x640, the x2 ones): the shrunk page is the frame's
// largest scaled drawing.
void BM_DocumentPageOwnPainter(benchmark::State& state) {
  int scale = static_cast<int>(state.range(0));
  auto app = gameOn("E17COMPUTADORA", 1000, scale);
  app->engine().scenes().openPopup("EP08AVANCE1");
  app->wait(1000);
  if (app->engine().scenes().popupName() != "EP08AVANCE1") state.SkipWithError("the page did not open");
  Target target(Target::Painter::Own, 480 * scale, 320 * scale);
  target.draw(app->engine());  // pictures decoded before timing
  for (auto _ : state) {
    app->frame();
    target.draw(app->engine());
  }
}
BENCHMARK(BM_DocumentPageOwnPainter)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Frames a screen needs drawn per second of game time once its entry has
// played, as the window decides it: 0 on a still screen, 60 in the fog.
void BM_FramesDrawnPerSecond(benchmark::State& state) {
  const char* screens[] = {"E00MENU", "E03INTCASETA", "E02CASETA", "E00TITULO"};
  const char* screen = screens[state.range(0)];
  auto app = gameOn(screen, 3000);
  eng::FrameChanges changes;
  changes.changed(app->engine(), kWidth, kHeight);
  int drawn = 0, frames = 0;
  for (auto _ : state) {
    app->frame();
    ++frames;
    if (changes.changed(app->engine(), kWidth, kHeight)) ++drawn;
  }
  state.counters["drawn_per_s"] = drawn / (frames * eng::kFrameMs / 1000.0);
  state.SetLabel(screen);
}
BENCHMARK(BM_FramesDrawnPerSecond)->DenseRange(0, 3)->Iterations(600)->Unit(benchmark::kMicrosecond);

// Start-up as the window does it, up to the first drawn title frame.
void BM_StartToTitleFrame(benchmark::State& state) {
  for (auto _ : state) {
    Clock::time_point t = Clock::now();
    eng::HeadlessApp app(gameOptions(), manorStart);
    Target target(Target::Painter::Own);
    target.draw(app.engine());
    state.SetIterationTime(msSince(t) / 1000.0);
    if (app.engine().scenes().currentName() != "E00TITULO") state.SkipWithError("the title did not come up");
  }
}
BENCHMARK(BM_StartToTitleFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// A first walk from the title through the menu, the opening, the act card,
// the gate, the lion, the cabin and into it, then the notebook, its map and
// back, every frame drawn; measured are the longest frame (update and
// drawing), the longest a screen waited for its pictures with the clock held
// (no frame is presented meanwhile) and the longest from a tap's end to the
// end of the first frame drawn after it (its handling, any wait for
// pictures, the frame's update and drawing).
struct Walk {
  eng::HeadlessApp app{gameOptions(), manorStart};
  Target target{Target::Painter::Own};
  explicit Walk(bool ahead) {
    if (ahead) target.renderer->decodeAhead();
  }
  double longest = 0;
  std::string longestAt;
  int touchId = 0;

  double longestHold = 0;
  double longestTap = 0;
  std::string longestTapAt;

  // As the window does it: a frame that would show a screen whose pictures
  // workers still decode waits for them with the clock held.
  void step() {
    Clock::time_point t = Clock::now();
    app.frame();
    double update = msSince(t);
    Clock::time_point held = Clock::now();
    while (!target.renderer->picturesReady(app.engine()) && msSince(held) < 150)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    longestHold = std::max(longestHold, msSince(held));
    t = Clock::now();
    target.draw(app.engine());
    double ms = update + msSince(t);
    if (ms > longest) {
      longest = ms;
      longestAt = app.engine().scenes().currentName();
    }
  }
  void wait(double ms) {
    for (double done = 0; done < ms; done += eng::kFrameMs) step();
  }
  void tap(double x, double y) {
    app.touch(eng::Touch::Phase::Began, x, y, x, y);
    step();
    Clock::time_point t = Clock::now();
    app.touch(eng::Touch::Phase::Ended, x, y, x, y);
    step();
    if (msSince(t) > longestTap) {
      longestTap = msSince(t);
      longestTapAt = app.engine().scenes().currentName();
    }
  }

  // The walk; false when it did not end where it should.
  bool walk() {
    target.draw(app.engine());
    wait(500);
    tap(240, 220);  // the menu
    wait(1300);
    tap(300, 125);  // a new game: the opening
    wait(2200);
    tap(240, 290);
    wait(50);
    tap(240, 290);  // the act card, then the gate
    wait(4000);
    tap(430, 110);  // the lion
    wait(1000);
    tap(59, 229);  // back to the gate
    wait(1000);
    tap(240, 200);  // the cabin in the fog
    wait(3000);
    tap(392, 112);  // inside the cabin
    wait(1000);
    tap(42, 27);  // the notebook
    wait(1500);
    tap(320, 100);  // its maps
    wait(1500);
    tap(260, 60);  // the first map
    wait(1500);
    tap(439, 59);  // back to the index
    wait(1500);
    tap(439, 59);  // back to the cabin
    wait(1000);
    return app.engine().scenes().currentName() == "E03INTCASETA";
  }
};

// Argument 1: pictures decoded ahead on workers, as the window does.
void BM_FirstVisitLongestFrame(benchmark::State& state) {
  double worst = 0, hold = 0;
  std::string at;
  for (auto _ : state) {
    Walk w(state.range(0) != 0);
    if (!w.walk()) state.SkipWithError("the walk went astray");
    state.SetIterationTime(w.longest / 1000.0);
    hold = std::max(hold, w.longestHold);
    if (w.longest > worst) {
      worst = w.longest;
      at = w.longestAt;
    }
  }
  state.counters["longest_ms"] = worst;
  state.counters["longest_hold_ms"] = hold;
  state.SetLabel("longest at " + at);
}
BENCHMARK(BM_FirstVisitLongestFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The same walk; the time is the longest from a tap to its first frame
// (the window adds at most the wait for its next vsync). Argument 1:
// pictures decoded ahead, as the window does.
void BM_TapToFirstFrame(benchmark::State& state) {
  double worst = 0;
  std::string at;
  for (auto _ : state) {
    Walk w(state.range(0) != 0);
    if (!w.walk()) state.SkipWithError("the walk went astray");
    state.SetIterationTime(w.longestTap / 1000.0);
    if (w.longestTap > worst) {
      worst = w.longestTap;
      at = w.longestTapAt;
    }
  }
  state.counters["longest_tap_ms"] = worst;
  state.SetLabel("longest at " + at);
}
BENCHMARK(BM_TapToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 10,000 screen changes round the built screens, each drawn twice; the
// counters are the resident memory after the first 1,000, its growth over
// the next 9,000, and the sounds and texture bytes still held at the end.
void BM_TenThousandScreenChanges(benchmark::State& state) {
  const char* screens[] = {"E00MENU",      "E01PORTONES", "E00LEON",   "E02CASETA",
                           "E03INTCASETA", "E05MANSION",  "E06PUERTA", "E00TITULO"};
  for (auto _ : state) {
    auto app = std::make_unique<eng::HeadlessApp>(gameOptions(), manorStart);
    Target target(Target::Painter::Own);
    long after1000 = 0;
    for (int i = 0; i < 10000; ++i) {
      app->engine().scenes().change(screens[i % std::size(screens)], eng::Transition::None);
      for (int f = 0; f < 2; ++f) {
        app->frame();
        target.draw(app->engine());
      }
      if (i == 999) after1000 = residentKb();
    }
    long grown = residentKb() - after1000;
    state.counters["rss_at_1000_MB"] = after1000 / 1024.0;
    state.counters["growth_MB"] = grown / 1024.0;
    state.counters["sounds_kept"] = static_cast<double>(app->engine().audio().soundCount());
    state.counters["texture_MB"] = static_cast<double>(target.renderer->textureBytes()) / (1 << 20);
  }
}
BENCHMARK(BM_TenThousandScreenChanges)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
