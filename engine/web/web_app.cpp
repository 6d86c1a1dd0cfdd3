#include "engine/web/web_app.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/field_probe.h"
#include "engine/frame_changes.h"
#include "engine/screen_fit.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/renderer.h"
#include "engine/web/page.h"
#include "engine/web/web_audio.h"
#include "engine/web/web_services.h"

namespace eng {

namespace {

constexpr double kLongestFrameMs = 100;  // a stall (a tab in the background) is not replayed at once
// An arriving screen whose pictures are still on their way is held back
// this long at most; then it is drawn and what is missing is read at once.
constexpr double kLongestHoldMs = 4000;
// The files whose change means a save to keep in the browser's storage.
const char* const kSavedFiles[] = {"datosb.txt", "datos.txt"};

struct Page {
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Renderer> renderer;
  SDL_Surface* frame = nullptr;
  std::vector<Uint32> rgba;  // the frame as the canvas takes it
  FrameChanges changes;
  ScreenFit fit;
  double last = -1;
  bool holding = false;
  double holdStart = 0;
  bool suspended = false;
  bool exited = false;
  int touchId = 0;  // the touch under way, 0 = none
  int nextTouchId = 1;
  Vec2 touchStart, touchLast;
  // Each saved file's modification time, inode and size when last looked
  // at (all -1 for a missing file); empty before the first look.
  std::vector<std::array<long long, 4>> savedStamps;
  std::string probeText;

  // The pictures of the stage outside the screens (the inventory's tray
  // and buttons, the act cards) and the fallback font are fetched in the
  // background once the first frame is shown, and again when the screen
  // changes (the tray gains items), so that they are in when first drawn;
  // the screens' own pictures are fetched by the renderer as they arrive.
  std::string stageSeenFor;

  void fetchStageAhead() {
    std::string now = engine->scenes().currentName() + "|" + engine->scenes().popupName();
    if (now == stageSeenFor) return;
    bool first = stageSeenFor.empty();
    stageSeenFor = now;
    if (first) manor_files_fetch_ahead(fontPath("").c_str());
    const Group* view = engine->scenes().view().get();
    bool x2 = engine->contentScale() >= 1.6;
    Assets& assets = engine->assets();
    std::function<void(const Node&)> visit = [&](const Node& n) {
      if (&n == view) return;
      if (n.kind() == Node::Kind::Image) {
        const std::string& file = static_cast<const Image&>(n).file;
        std::string path = x2 ? assets.resolve(Assets::x2Name(file)) : std::string();
        if (path.empty()) path = assets.resolve(file);
        if (!path.empty()) manor_files_fetch_ahead(path.c_str());
      } else if (n.kind() == Node::Kind::Group) {
        for (const auto& child : static_cast<const Group&>(n).children()) visit(*child);
      }
    };
    visit(engine->root());
  }

  void measure() {
    int size[2] = {0, 0};
    manor_page_measure(size);
    if (size[0] == static_cast<int>(fit.pixelWidth) && size[1] == static_cast<int>(fit.pixelHeight)) return;
    Letterbox box = fitCanvas(size[0], size[1]);
    fit.windowWidth = fit.pixelWidth = size[0];
    fit.windowHeight = fit.pixelHeight = size[1];
    fit.scale = box.scale;
    fit.offsetX = box.offsetX;
    fit.offsetY = box.offsetY;
    changes.forget();
  }

  // When a saved file changed since last looked at, the folder is written
  // to the browser's storage. A save replaces its file by a rename, so the
  // storage gets the old line or the new one, whole.
  void keepSaves() {
    std::vector<std::array<long long, 4>> stamps;
    for (const char* name : kSavedFiles) {
      struct stat st {};
      std::string path = std::string(kWebDocuments) + name;
      if (::stat(path.c_str(), &st) == 0)
        stamps.push_back({static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec),
                          static_cast<long long>(st.st_ino), static_cast<long long>(st.st_size)});
      else
        stamps.push_back({-1, -1, -1, -1});
    }
    if (stamps == savedStamps) return;
    bool first = savedStamps.empty();
    savedStamps = std::move(stamps);
    if (!first) manor_page_sync_documents();
  }

  void sendTouch(Touch::Phase phase, Vec2 point) {
    touchLast = point;
    Touch t;
    t.phase = phase;
    t.point = point;
    t.start = touchStart;
    t.id = touchId;
    engine->touch(t);
  }

  // A touch's start and end are played at once, and the frame they make is
  // drawn then, as the window does, rather than at the browser's next frame:
  // the arriving screen's pictures start on their way a frame sooner.
  void pointer(int phase, double x, double y) {
    if (!engine || exited) return;
    touchPoint(phase, fit.pixelToCanvas({x, y}));
    if (phase != kPointerMove) step(emscripten_get_now());
  }

  // A held screen is looked at again as each of its pictures arrives, so
  // that it is drawn as soon as the last one is in.
  void fileArrived() {
    if (engine && holding) step(emscripten_get_now());
  }

  void touchPoint(int phase, Vec2 point) {
    if (phase == kPointerDown) {
      if (touchId != 0) sendTouch(Touch::Phase::Cancelled, touchLast);
      touchId = nextTouchId;
      nextTouchId = nextTouchId == 0x7fffffff ? 1 : nextTouchId + 1;
      touchStart = point;
      sendTouch(Touch::Phase::Began, point);
      return;
    }
    if (touchId == 0) return;
    if (phase == kPointerMove) {
      sendTouch(Touch::Phase::Moved, point);
      return;
    }
    sendTouch(phase == kPointerUp ? Touch::Phase::Ended : Touch::Phase::Cancelled, point);
    touchId = 0;
  }

  void cancelTouch() {
    if (touchId == 0) return;
    sendTouch(Touch::Phase::Cancelled, touchLast);
    touchId = 0;
  }

  void appEvent(int which) {
    if (!engine || exited) return;
    if (which == kPageHidden && !suspended) {
      cancelTouch();
      suspended = true;
      engine->appEvent(AppEvent::Suspend);
    } else if (which == kPageShown && suspended) {
      suspended = false;
      // The time spent hidden is not played through.
      last = -1;
      engine->appEvent(AppEvent::Resume);
    } else if (which == kPageGone) {
      cancelTouch();
      exited = true;
      engine->appEvent(AppEvent::Exit);
    }
    keepSaves();
  }

  bool makeFrame(int w, int h) {
    if (frame && frame->w == w && frame->h == h) return true;
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!made) return false;
    if (!renderer) {
      renderer = std::make_unique<Renderer>(made);
      renderer->decodeAhead();
    } else {
      renderer->retarget(made);
    }
    if (frame) SDL_FreeSurface(frame);
    frame = made;
    rgba.resize(static_cast<size_t>(w) * h);
    return true;
  }

  // The frame's ARGB words (B, G, R, A in memory) as the canvas's R, G, B,
  // A bytes, opaque; word-wise, so that the compiler makes it SIMD.
  void present() {
    const auto* px = static_cast<const Uint32*>(frame->pixels);
    Uint32* out = rgba.data();
    for (size_t i = 0, n = static_cast<size_t>(frame->w) * frame->h; i < n; ++i) {
      Uint32 p = px[i];
      out[i] = 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
    }
    manor_page_present(reinterpret_cast<const unsigned char*>(rgba.data()), frame->w, frame->h);
  }

  // One animation frame of the browser: the clock, then a frame drawn only
  // when it would differ from the one shown.
  bool step(double now) {
    if (exited) return false;
    if (suspended) return true;
    measure();
    // A step made for a touch can come after the start time the browser
    // gives its next animation frame: no time is played twice.
    now = std::max(now, last);
    double elapsed = last < 0 ? 0 : std::min(now - last, kLongestFrameMs);
    last = now;
    // While a screen waits for its pictures the game's clock waits too.
    if (holding) elapsed = 0;
    if (fit.scale > 0 && engine->contentScale() != fit.scale) engine->setContentScale(fit.scale);
    engine->advance(elapsed);
    keepSaves();
    int pw = static_cast<int>(fit.pixelWidth), ph = static_cast<int>(fit.pixelHeight);
    if (!makeFrame(pw, ph)) return true;
    bool draw = changes.changed(*engine, pw, ph);
    bool hold = draw && !renderer->picturesReady(*engine) && (!holding || now - holdStart < kLongestHoldMs);
    if (hold) {
      if (!holding) holdStart = now;
      changes.forget();
      draw = false;
    }
    holding = hold;
    if (draw) {
      renderer->draw(*engine, pw, ph);
      present();
      fetchStageAhead();
    }
    return true;
  }
};

Page* gPage = nullptr;

EM_BOOL onAnimationFrame(double now, void*) { return gPage && gPage->step(now) ? EM_TRUE : EM_FALSE; }

}  // namespace

void runInBrowser(const std::function<void(Engine&)>& start) {
  static Page page;
  gPage = &page;
  manor_page_install();
  page.measure();
  EngineParts parts;
  parts.audioDevice = std::make_unique<WebAudioDevice>();
  parts.services = std::make_unique<WebServices>();
  parts.assetRoots = {"/site/assets"};
  if (page.fit.scale > 0) parts.contentScale = page.fit.scale;
  page.engine = std::make_unique<Engine>(std::move(parts));
  useTtfMetrics();
  page.engine->invoke(page.engine->stageLifetime(), [&] { start(*page.engine); });
  page.keepSaves();
  emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
}

}  // namespace eng

extern "C" {

EMSCRIPTEN_KEEPALIVE void manor_web_pointer(int phase, double x, double y) {
  if (eng::gPage) eng::gPage->pointer(phase, x, y);
}

EMSCRIPTEN_KEEPALIVE void manor_web_file_arrived() {
  if (eng::gPage) eng::gPage->fileArrived();
}

EMSCRIPTEN_KEEPALIVE void manor_web_app_event(int which) {
  if (eng::gPage) eng::gPage->appEvent(which);
}

EMSCRIPTEN_KEEPALIVE const char* manor_web_probe_screen() {
  if (!eng::gPage || !eng::gPage->engine) return "";
  eng::gPage->probeText = eng::gPage->engine->scenes().currentName();
  return eng::gPage->probeText.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* manor_web_probe_field(const char* name) {
  if (!eng::gPage || !eng::gPage->engine) return nullptr;
  std::optional<std::string> value = eng::readField(name);
  if (!value) return nullptr;
  eng::gPage->probeText = *value;
  return eng::gPage->probeText.c_str();
}
}
