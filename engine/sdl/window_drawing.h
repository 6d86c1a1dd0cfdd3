#pragma once

// How frames reach the window. On a real GPU the stage is drawn through the
// SDL_Renderer. When the renderer is a software one (SDL's own, or GL over a
// software rasteriser) our own painter draws the frame into memory, which is
// copied into one streaming texture and presented: our painter takes a
// fraction of a millisecond where the rasteriser needs several. The choice
// is made once, at start-up, and logged; MANOR_PAINTER=own or
// MANOR_PAINTER=renderer forces either.

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class Engine;
class Renderer;

// The window's renderer and how frames are drawn with it.
struct WindowRenderer {
  SDL_Renderer* renderer = nullptr;  // null: none could be made
  bool ownPainter = false;
  bool vsync = false;
};

// Makes the window's renderer and chooses the painter, logging the choice.
// With our own painter over GL on a software rasteriser, SDL's software
// renderer takes the GL renderer's place: it presents a streamed frame with
// a plain copy where the rasteriser would run a textured quad.
WindowRenderer makeWindowRenderer(SDL_Window* window);

class WindowDrawing {
 public:
  // `target` must outlive this object.
  WindowDrawing(SDL_Renderer* target, bool ownPainter);
  ~WindowDrawing();
  WindowDrawing(const WindowDrawing&) = delete;
  WindowDrawing& operator=(const WindowDrawing&) = delete;

  // Draws the stage into the whole output and presents it.
  void drawAndPresent(Engine& engine, int pixelWidth, int pixelHeight);
  // Whether an arriving screen's pictures are decoded (see Renderer).
  bool picturesReady(Engine& engine);
  // The renderer's textures were lost (a device reset): make them again.
  void dropTextures();
  bool ownPainter() const { return ownPainter_; }

 private:
  bool makeFrame(int w, int h);
  void useRenderer(std::unique_ptr<Renderer> renderer);
  void freeFrame();

  SDL_Renderer* target_;
  bool ownPainter_ = false;
  std::unique_ptr<Renderer> renderer_;
  // Our own painter's frame in memory and the texture it is copied into.
  SDL_Surface* frame_ = nullptr;
  SDL_Texture* streamed_ = nullptr;
};

}  // namespace eng
