#include "engine/headless/headless_app.h"

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/field_probe.h"
#include "engine/headless/headless_services.h"
#include "engine/headless/recording_audio.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/renderer.h"

namespace eng {

namespace fs = std::filesystem;

struct HeadlessApp::Links {
  std::vector<std::string> urls;
};

namespace {

// A new empty folder under the system's temporary folder.
std::string makeTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/manor-save-XXXXXX";
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

// Frames needed to cover `ms`: a wait never runs shorter than asked. The
// small slack keeps 100 ms at six frames despite rounding.
int framesFor(double ms) {
  if (!(ms > 0)) return 0;
  return static_cast<int>(std::ceil(ms / kFrameMs - 1e-9));
}

}  // namespace

HeadlessApp::HeadlessApp(HeadlessOptions options, GameStart start)
    : options_(std::move(options)), start_(std::move(start)), links_(std::make_shared<Links>()) {
  if (options_.saveDir.empty()) {
    options_.saveDir = makeTempDir();
    ownsTempDir_ = !options_.saveDir.empty();
  } else {
    while (options_.saveDir.size() > 1 && options_.saveDir.back() == '/') options_.saveDir.pop_back();
    std::error_code ec;
    fs::create_directories(options_.saveDir, ec);  // a missing folder is made, as a device's would be
  }
  boot();
}

HeadlessApp::~HeadlessApp() {
  shutDown();
  // Later engines in this process (unit tests) start with the fixed metrics again.
  setTextMetrics(nullptr);
  if (ownsTempDir_) {
    std::error_code ec;
    fs::remove_all(options_.saveDir, ec);
  }
}

const std::vector<std::string>& HeadlessApp::openedLinks() const { return links_->urls; }

void HeadlessApp::boot() {
  auto device = std::make_unique<RecordingAudio>();
  audio_ = device.get();
  EngineParts parts;
  parts.audioDevice = std::move(device);
  std::shared_ptr<Links> links = links_;
  parts.services = std::make_unique<HeadlessServices>(options_.noDocumentsFolder ? std::string() : options_.saveDir,
                                                      options_.deviceLanguage, options_.platform,
                                                      [links](const std::string& url) { links->urls.push_back(url); });
  for (const auto& root : options_.assetRoots)
    if (!root.empty()) parts.assetRoots.push_back(root);
  parts.contentScale = options_.scale;
  parts.echoConsole = options_.echoConsole;
  engine_ = std::make_unique<Engine>(std::move(parts));
  setTextMetrics(&ttfMetrics());
  touchId_ = 0;
  // Start-up runs on behalf of the stage, and the screen change it asks for
  // is carried out when it returns, as in the window.
  if (start_) engine_->invoke(engine_->stageLifetime(), [this] { start_(*engine_); });
  frame();
}

void HeadlessApp::shutDown() {
  engine_.reset();
  audio_ = nullptr;
  // The game's state went with the engine; so must any reader of it.
  clearFieldProbe();
}

void HeadlessApp::frame() { engine_->advance(kFrameMs); }

void HeadlessApp::wait(double ms) {
  for (int i = framesFor(ms); i > 0; --i) frame();
}

void HeadlessApp::touch(Touch::Phase phase, double x, double y, double startX, double startY) {
  if (phase == Touch::Phase::Began) ++touchId_;
  Touch t;
  t.phase = phase;
  t.point = {x, y};
  t.start = {startX, startY};
  t.id = touchId_;
  engine_->touch(t);
}

void HeadlessApp::tap(double x, double y) {
  touch(Touch::Phase::Began, x, y, x, y);
  frame();
  touch(Touch::Phase::Ended, x, y, x, y);
  frame();
}

std::optional<Vec2> HeadlessApp::centreOf(const std::string& name) const {
  // Drawing order: the last one visited lies on top.
  const Node* top = nullptr;
  forEachNode(engine_->root(), [&](const Node& n) {
    if (n.name == name && n.shown()) top = &n;
  });
  if (!top) return std::nullopt;
  Vec2 size = top->size();
  return top->worldTransform().apply({size.x / 2, size.y / 2});
}

bool HeadlessApp::tap(const std::string& name) {
  auto centre = centreOf(name);
  if (!centre) return false;
  tap(centre->x, centre->y);
  return true;
}

void HeadlessApp::drag(double x1, double y1, double x2, double y2, double ms) {
  touch(Touch::Phase::Began, x1, y1, x1, y1);
  frame();
  int steps = std::max(1, framesFor(ms));
  for (int i = 1; i <= steps; ++i) {
    double f = static_cast<double>(i) / steps;
    touch(Touch::Phase::Moved, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f, x1, y1);
    frame();
  }
  touch(Touch::Phase::Ended, x2, y2, x1, y1);
  frame();
}

void HeadlessApp::suspend() { engine_->appEvent(AppEvent::Suspend); }
void HeadlessApp::resume() { engine_->appEvent(AppEvent::Resume); }
void HeadlessApp::exit() { engine_->appEvent(AppEvent::Exit); }

void HeadlessApp::relaunch() {
  // A kill delivers nothing: whatever the game had not saved is lost.
  shutDown();
  boot();
}

bool HeadlessApp::shot(const std::string& path, std::string* error) {
  int w = static_cast<int>(std::lround(kCanvasWidth * options_.scale));
  int h = static_cast<int>(std::lround(kCanvasHeight * options_.scale));
  return writeScreenshot(*engine_, path, w, h, error);
}

std::vector<HeadlessApp::Pixels> HeadlessApp::drawings(int count, const std::function<void(int)>& before) {
  int w = static_cast<int>(std::lround(kCanvasWidth * options_.scale));
  int h = static_cast<int>(std::lround(kCanvasHeight * options_.scale));
  std::vector<Pixels> out;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return out;
  {
    Renderer renderer(surface);
    for (int i = 0; i < count; ++i) {
      if (before) before(i);
      renderer.draw(*engine_, w, h);
      Pixels p{w, h, std::vector<std::uint32_t>(static_cast<size_t>(w) * h)};
      for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                                 static_cast<size_t>(y) * surface->pitch);
        std::copy(row, row + w, p.argb.begin() + static_cast<std::ptrdiff_t>(y) * w);
      }
      out.push_back(std::move(p));
    }
  }
  SDL_FreeSurface(surface);
  return out;
}

}  // namespace eng
