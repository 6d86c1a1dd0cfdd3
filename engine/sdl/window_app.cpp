#include "engine/sdl/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/frame_changes.h"
#include "engine/screen_fit.h"
#include "engine/sdl/asset_roots.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/frame_stats.h"
#include "engine/sdl/mixer_device.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/sdl_services.h"
#include "engine/sdl/touch_input.h"
#include "engine/sdl/window_drawing.h"
#include "engine/window_size.h"

namespace eng {

namespace {

constexpr double kLongestFrameMs = 100;  // a stall (a drag of the window, a debugger) is not replayed at once
constexpr Uint32 kFramePacingMs = 16;    // pacing when the renderer has no vsync, or nothing was presented
constexpr int kMinimisedWaitMs = 50;
// An arriving screen whose pictures workers still decode is held back this
// long at most, looking again every kHoldPollMs.
constexpr Uint64 kLongestHoldMs = 150;
constexpr Uint32 kHoldPollMs = 2;

volatile std::sig_atomic_t gStopSignal = 0;
volatile std::sig_atomic_t gStatsSignal = 0;
extern "C" void onStopSignal(int) { gStopSignal = 1; }
extern "C" void onStatsSignal(int) { gStatsSignal = 1; }

// The app's state as the event filter and the loop share it. SDL calls the
// filter on the thread that queues the event: the main thread on a desktop,
// inside SDL_PollEvent, so it may call into the engine.
struct App {
  Engine* engine = nullptr;
  bool suspended = false;
  bool exited = false;
  TouchInput touches;
  ScreenFit fit;

  void deliverTouch(const Touch& t) { engine->touch(t); }

  void suspend() {
    touches.cancelAll([this](const Touch& t) { deliverTouch(t); });
    if (suspended || exited) return;
    suspended = true;
    engine->appEvent(AppEvent::Suspend);
  }
  void resume() {
    if (!suspended || exited) return;
    suspended = false;
    engine->appEvent(AppEvent::Resume);
  }
  void exit() {
    if (exited) return;
    touches.cancelAll([this](const Touch& t) { deliverTouch(t); });
    exited = true;
    engine->appEvent(AppEvent::Exit);
  }
};

// The two events a mobile system sends just before it freezes or ends the
// app must be acted on before the call that sent them returns, so they are
// taken here rather than from the queue.
int SDLCALL appEventFilter(void* data, SDL_Event* event) {
  auto* app = static_cast<App*>(data);
  switch (event->type) {
    case SDL_APP_WILLENTERBACKGROUND:
      if (app->engine) app->suspend();
      return 0;
    case SDL_APP_TERMINATING:
      if (app->engine) app->exit();
      return 0;
    default:
      return 1;
  }
}

ScreenFit measure(SDL_Window* window, SDL_Renderer* renderer) {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
    pw = ww;
    ph = wh;
  }
  Letterbox box = fitCanvas(pw, ph);
  ScreenFit fit;
  fit.windowWidth = ww;
  fit.windowHeight = wh;
  fit.pixelWidth = pw;
  fit.pixelHeight = ph;
  fit.scale = box.scale;
  fit.offsetX = box.offsetX;
  fit.offsetY = box.offsetY;
  return fit;
}

// Our own handlers only raise a flag the loop reads; SDL's are kept out so
// the two never race over who turns the signal into an exit.
struct StopSignals {
  // A hang-up (the terminal that started the game closed) ends the game as
  // a termination does: saved first.
  struct sigaction oldInt {
  }, oldTerm{}, oldHup{};
  StopSignals() {
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &oldInt);
    sigaction(SIGTERM, &sa, &oldTerm);
    sigaction(SIGHUP, &sa, &oldHup);
  }
  ~StopSignals() {
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
    sigaction(SIGHUP, &oldHup, nullptr);
  }
};

void handleWindowEvent(App& app, const SDL_WindowEvent& w, bool& minimised) {
  switch (w.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised = true;
      app.suspend();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      app.suspend();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
      minimised = false;
      if (w.event == SDL_WINDOWEVENT_RESTORED) app.resume();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      minimised = false;
      app.resume();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      app.exit();
      break;
    default:
      break;
  }
}

// The largest whole multiple of the canvas that fits the usable area of the
// display the window is on, centred there.
void placeWindow(SDL_Window* window) {
  int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 && SDL_GetDisplayBounds(display, &usable) != 0) return;
  WindowFrame frame;
  // Not every window manager tells the frame before the window is shown; then none is assumed.
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
  ScreenArea place = openingWindow({usable.x, usable.y, usable.w, usable.h}, frame);
  SDL_SetWindowSize(window, place.width, place.height);
  SDL_SetWindowPosition(window, place.x, place.y);
}

}  // namespace

int runWindowed(const std::function<void(Engine&)>& start, int argc, char** argv) {
  (void)argc;
  (void)argv;
  FrameStats stats;
  if (stats.enabled()) std::signal(SIGUSR1, onStatsSignal);
  // One stream of touches: SDL must not copy touches into mouse clicks or
  // clicks into touches. Signals are ours (see StopSignals).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  // Only what the game uses: starting every subsystem (game controllers,
  // haptics) costs seconds on some machines.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    // Without a sound device the game still plays, silently.
    SDL_Log("Cannot start SDL with sound (%s); trying without", SDL_GetError());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      SDL_Log("Cannot start SDL: %s", SDL_GetError());
      return 1;
    }
  }
  StopSignals signals;

  // Opened hidden at the canvas's size, so that its frame can be measured
  // before it is given its size and place.
  SDL_Window* window = SDL_CreateWindow("Manor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) {
    SDL_Log("Cannot open the window: %s", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  placeWindow(window);
  SDL_ShowWindow(window);
  SDL_SetWindowMinimumSize(window, static_cast<int>(kCanvasWidth / 2), static_cast<int>(kCanvasHeight / 2));
  WindowRenderer made = makeWindowRenderer(window);
  SDL_Renderer* sdlRenderer = made.renderer;
  bool vsync = made.vsync;
  if (!sdlRenderer) {
    SDL_Log("Cannot draw in the window: %s", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }

  App app;
  app.fit = measure(window, sdlRenderer);
  {
    EngineParts parts;
    parts.audioDevice = std::make_unique<MixerDevice>();
    parts.services = std::make_unique<SdlServices>();
    parts.assetRoots = defaultAssetRoots();
    if (app.fit.scale > 0) parts.contentScale = app.fit.scale;
    auto engine = std::make_unique<Engine>(std::move(parts));
    useTtfMetrics();
    auto drawing = std::make_unique<WindowDrawing>(sdlRenderer, made.ownPainter);
    FrameChanges changes;
    app.engine = engine.get();
    SDL_SetEventFilter(appEventFilter, &app);

    engine->invoke(engine->stageLifetime(), [&] { start(*engine); });

    auto deliver = [&](const Touch& t) {
      app.deliverTouch(t);
      if (t.phase == Touch::Phase::Ended) stats.tapHandled();
    };
    bool minimised = false;
    bool holding = false;
    Uint64 holdStart = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;

    // An event that ended the last turn's wait, handled first in this one.
    SDL_Event woke;
    bool haveWoke = false;
    // Between frames the loop waits on input rather than sleeping, so that
    // a tap is handled the moment it arrives and answered in the next frame.
    auto waitForInput = [&](Uint32 ms) {
      if (ms > 0) haveWoke = SDL_WaitEventTimeout(&woke, static_cast<int>(ms)) == 1;
    };

    while (!app.exited) {
      Uint64 frameStart = SDL_GetTicks64();
      // The frame's work begins with its events: a tap builds the screen it leads to.
      double updateStart = FrameStats::nowMs();
      SDL_Event e;
      bool got;
      if (haveWoke) {
        e = woke;
        haveWoke = false;
        got = true;
      } else {
        // While minimised nothing is drawn; waiting keeps the loop from spinning.
        got = minimised ? SDL_WaitEventTimeout(&e, kMinimisedWaitMs) : SDL_PollEvent(&e);
      }
      while (got && !app.exited) {
        switch (e.type) {
          case SDL_QUIT:
            app.exit();
            break;
          case SDL_APP_DIDENTERFOREGROUND:
            app.resume();
            break;
          case SDL_WINDOWEVENT:
            handleWindowEvent(app, e.window, minimised);
            app.fit = measure(window, sdlRenderer);
            // Shown again, uncovered or resized: what the window holds is not our last frame.
            changes.forget();
            break;
          case SDL_RENDER_TARGETS_RESET:
            changes.forget();
            break;
          case SDL_RENDER_DEVICE_RESET:
            drawing->dropTextures();
            changes.forget();
            break;
          default:
            app.touches.handle(e, app.fit, deliver);
            break;
        }
        got = !app.exited && SDL_PollEvent(&e);
      }
      if (gStopSignal) app.exit();
      if (app.exited) break;

      Uint64 now = SDL_GetPerformanceCounter();
      double elapsed = std::clamp(static_cast<double>(now - last) / ticksPerMs, 0.0, kLongestFrameMs);
      last = now;
      // While a screen waits for its pictures the game's clock waits too, so
      // that its transition and its own animations start from where they
      // were when it was built.
      if (holding) elapsed = 0;
      if (app.fit.scale > 0 && engine->contentScale() != app.fit.scale) engine->setContentScale(app.fit.scale);
      engine->advance(elapsed);
      double updateMs = FrameStats::nowMs() - updateStart;
      if (gStatsSignal) {
        gStatsSignal = 0;
        stats.printSummary("so far");
      }
      if (minimised) {
        changes.forget();
        holding = false;
        continue;
      }

      // A frame identical to the last one presented is neither drawn nor
      // presented; the clock and everything it drives ran all the same.
      int pw = static_cast<int>(app.fit.pixelWidth), ph = static_cast<int>(app.fit.pixelHeight);
      double drawStart = FrameStats::nowMs();
      bool present = changes.changed(*engine, pw, ph);
      // A frame that would show a screen before the workers have decoded its
      // pictures waits for them (the window keeps the frame before), rather
      // than decoding them itself and stalling.
      bool hold = present && !drawing->picturesReady(*engine) &&
                  (!holding || SDL_GetTicks64() - holdStart < kLongestHoldMs);
      if (hold) {
        if (!holding) holdStart = SDL_GetTicks64();
        changes.forget();
        present = false;
      }
      if (holding && !hold) stats.screenHeld(static_cast<double>(SDL_GetTicks64() - holdStart));
      holding = hold;
      if (present) drawing->drawAndPresent(*engine, pw, ph);
      TransitionView shown = engine->scenes().transitionView();
      stats.frameDone(present, hold, shown.to && !shown.from, updateMs, FrameStats::nowMs() - drawStart);
      if (hold) {
        waitForInput(kHoldPollMs);
      } else if (!vsync || !present) {
        // The rest of the frame's time, or less when a timer falls due
        // sooner: its effect is then drawn when it is due, not up to a
        // frame later. Tweens and frame callbacks run every frame anyway.
        // A timer already due still gets a millisecond's wait, so that
        // timers that keep making timers cannot spin the loop.
        Uint64 spent = SDL_GetTicks64() - frameStart;
        Uint32 rest = spent < kFramePacingMs ? static_cast<Uint32>(kFramePacingMs - spent) : 0;
        if (auto due = engine->msToNextTimer())
          rest = std::min(rest, std::max<Uint32>(1, static_cast<Uint32>(std::ceil(*due))));
        waitForInput(rest);
      }
    }

    stats.printSummary("at exit");
    SDL_SetEventFilter(nullptr, nullptr);
    app.engine = nullptr;
    // The drawing state goes before the engine, the engine (and its sound)
    // before SDL itself.
    drawing.reset();
    engine.reset();
  }
  SDL_DestroyRenderer(sdlRenderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace eng
