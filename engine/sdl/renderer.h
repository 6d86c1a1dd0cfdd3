#pragma once

// Draws the engine's stage: through an SDL_Renderer in the window, or
// straight into a surface's pixels for screenshots and the headless backend
// (SDL's own software renderer is several times slower at that). Game code
// never includes this.

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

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
  // Draws into a surface's pixels (ARGB8888 or XRGB8888 are drawn directly;
  // other formats go through SDL's software renderer). The surface must
  // outlive this object.
  explicit Renderer(SDL_Surface* target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws into another surface of the same format from now on, keeping the
  // pictures already made; false (nothing changes) when this renderer draws
  // through an SDL_Renderer. The surface must outlive this object.
  bool retarget(SDL_Surface* target);

  // From now on the pictures of a screen that arrives in the view are
  // decoded on worker threads as soon as it is first drawn, rather than one
  // by one as drawing reaches them. Worth it for a renderer that draws many
  // frames (the window); a screenshot's renderer needs none.
  void decodeAhead();
  // Whether the workers have decoded the shown pictures of every screen that
  // arrived in the view (always true without decoding ahead). A caller that
  // can wait draws once this is true, so that no frame stalls on decoding.
  bool picturesReady(Engine& engine);
  // Bytes of picture and text textures held (at most about 64 MB beyond
  // what a single frame draws).
  size_t textureBytes() const;

  // Draws one frame of the stage into the whole target (clears it to black).
  // The caller presents it.
  void draw(Engine& engine, int pixelWidth, int pixelHeight);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Renders the current frame in software at the given pixel size and writes
// it as a PNG. Needs no SDL subsystem. Returns false (with
// the reason) on failure.
bool writeScreenshot(Engine& engine, const std::string& path, int pixelWidth, int pixelHeight,
                     std::string* error = nullptr);

}  // namespace eng
