#pragma once

// Draws the engine's stage with an SDL_Renderer: the SDL window for players,
// SDL's software renderer (into a surface) for screenshots and the headless
// backend. Game code never includes this.

#include <memory>
#include <string>

struct SDL_Renderer;

namespace eng {

class Engine;

// Where the 480x320 canvas lands in a target of a given pixel size: scaled
// uniformly, centred horizontally (on a whole pixel), aligned to the top.
// A target with no area gets scale 0: nothing is drawn and no touch maps.
struct Letterbox {
  double scale = 1;    // pixels per canvas point
  double offsetX = 0;  // pixels
  double offsetY = 0;
};
Letterbox fitCanvas(int pixelWidth, int pixelHeight);

class Renderer {
 public:
  // Draws with `target`, which must outlive this object (its textures are
  // made by it and destroyed with this object).
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws one frame of the stage into the whole target (clears it to black).
  // The caller presents it.
  void draw(Engine& engine, int pixelWidth, int pixelHeight);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Renders the current frame with SDL's software renderer at the given pixel
// size and writes it as a PNG. Needs no SDL subsystem. Returns false (with
// the reason) on failure.
bool writeScreenshot(Engine& engine, const std::string& path, int pixelWidth, int pixelHeight,
                     std::string* error = nullptr);

}  // namespace eng
