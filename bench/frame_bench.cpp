// One frame of a busy scene, as the headless backend and a software-rendered
// window spend it: the engine's update (one 1000/60 ms step: timers, tweens,
// particles, audio, screens) plus a software render at 960x640 of a stage
// with a full-screen picture, 40 pictures, a three-line banner and 300 live
// particles. The pictures are generated into a temporary folder at start.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/headless/headless_app.h"
#include "engine/headless/headless_services.h"
#include "engine/headless/recording_audio.h"
#include "engine/particles/particles.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/renderer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 960, kHeight = 640;
constexpr int kPictures = 40;
constexpr int kParticles = 300;

// Writes a picture; `paint` gives each pixel as 0xAARRGGBB.
template <class Paint>
void writePicture(const fs::path& path, int w, int h, Paint paint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = paint(x / double(w), y / double(h));
  }
  if (IMG_SavePNG(s, path.c_str()) != 0) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  SDL_FreeSurface(s);
}

Uint32 argb(double a, double r, double g, double b) {
  auto c = [](double v) { return static_cast<Uint32>(std::lround(std::fmin(1, std::fmax(0, v)) * 255)); };
  return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

int propSize(int kind) { return 30 + kind * 8; }

// Each picture at its logical size and as its x2 variant, as the game ships them.
template <class Paint>
void writeBoth(const fs::path& dir, const std::string& stem, int w, int h, Paint paint) {
  writePicture(dir / (stem + ".png"), w, h, paint);
  writePicture(dir / (stem + "x2.png"), w * 2, h * 2, paint);
}

struct Stage {
  fs::path dir;
  std::unique_ptr<eng::Engine> engine;
  SDL_Surface* surface = nullptr;
  std::unique_ptr<eng::Renderer> renderer;

  Stage() {
    char tmpl[] = "/tmp/manor-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    fs::path g = dir / "Graficos";
    fs::create_directories(g);
    // An opaque background, like the scenes' JPEG backgrounds.
    writeBoth(g, "BENCHBG", 480, 320, [](double x, double y) {
      return argb(1, 0.2 + 0.5 * x, 0.3 + 0.4 * y, 0.5 + 0.3 * std::sin(20 * x * y));
    });
    // Props and items at the sizes they are drawn: round shapes with soft,
    // transparent edges.
    for (int i = 0; i < 5; ++i) {
      int size = propSize(i);
      writeBoth(g, "prop" + std::to_string(i), size, size, [i](double x, double y) {
        double d = std::hypot(x - 0.5, y - 0.5) * 2;
        return argb(std::fmin(1, (1 - d) * 4), 0.2 * i, 0.8, 1 - 0.15 * i);
      });
    }
    writeBoth(g, "spark", 16, 16, [](double x, double y) {
      double d = std::hypot(x - 0.5, y - 0.5) * 2;
      return argb(std::fmax(0, 1 - d), 1, 0.7, 0.3);
    });

    eng::useTtfMetrics();
    eng::EngineParts parts;
    parts.audioDevice = std::make_unique<eng::RecordingAudio>();
    parts.services = std::make_unique<eng::HeadlessServices>((dir / "docs").string(), "en", "Linux",
                                                             [](const std::string&) {});
    parts.assetRoots = {dir.string()};
    parts.contentScale = 2;
    parts.echoConsole = false;
    engine = std::make_unique<eng::Engine>(std::move(parts));
    build();

    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = std::make_unique<eng::Renderer>(surface);
    // Reach a steady stream of particles before timing.
    for (int i = 0; i < 300; ++i) frame();
  }

  ~Stage() {
    renderer.reset();
    SDL_FreeSurface(surface);
    engine.reset();
    eng::setTextMetrics(nullptr);
    fs::remove_all(dir);
  }

  void build() {
    eng::Engine& e = *engine;
    e.content().insert(e.scenes().view());
    e.scenes().add("BENCH", [&e] {
      auto g = eng::Group::create();
      g->addImage("Graficos/BENCHBG.png", 480, 320);
      for (int i = 0; i < kPictures; ++i) {
        int size = propSize(i % 5);
        eng::Image* img = g->addImage("Graficos/prop" + std::to_string(i % 5) + ".png", size, size);
        img->anchor = {0.5, 0.5};
        img->placeAt(30 + (i % 10) * 46, 40 + (i / 10) * 60);
        if (i % 8 == 0) img->rotation = 15 * i;  // a few turned, like dials and hands
        if (i % 6 == 0) img->alpha = 0.7;
      }
      // A remark banner: a band and three lines of text.
      eng::Rect* band = g->addRect(480, 70, eng::Color{0, 0, 0, 0.6});
      band->placeAt(0, 240);
      const char* lines[] = {"He encontrado una llave!", "I found a key in the lion's mouth.",
                             "Maybe it opens the box in the cabin."};
      for (int i = 0; i < 3; ++i) {
        auto* t = g->add<eng::Text>(lines[i], eng::Font{"text", 16}, eng::Color{1, 1, 1, 1});
        t->placeAt(240, 255 + i * 20);
      }
      // Flames: 100 particles a second that live 3 s, turning and fading.
      eng::Particles& particles = e.particles();
      eng::ParticleType flame;
      flame.picture = "Graficos/spark.png";
      flame.width = flame.height = 16;
      flame.speed = 30;
      flame.speedVariation = 20;
      flame.directionVariation = 90;
      flame.rotationVariation = 40;
      flame.rotationChange = 20;
      flame.fadeOutSpeed = 0.3;
      flame.fadeOutDelay = 1500;
      flame.scale = 0.8;
      flame.scaleVariation = 0.6;
      flame.lifetime = 3000;
      flame.additive = true;
      eng::Emitter* emitter = particles.createEmitter(*g, "Ellama", 240, 200, 0, false, true);
      emitter->attach(flame, eng::Emission{100, 99999, 0});
      emitter->start();
      particles.setAutoUpdate(true);
      return g;
    });
    e.scenes().change("BENCH", eng::Transition::None);
    e.advance(0);
  }

  void frame() {
    engine->advance(eng::kFrameMs);
    renderer->draw(*engine, kWidth, kHeight);
  }
};

void BM_Frame(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) {
    stage.frame();
    benchmark::ClobberMemory();
  }
  size_t live = stage.engine->particles().liveParticles();
  state.counters["particles"] = static_cast<double>(live);
  if (live + 5 < kParticles) state.SkipWithError("fewer live particles than the stage needs");
}
BENCHMARK(BM_Frame)->Unit(benchmark::kNanosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
