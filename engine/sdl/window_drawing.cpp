#include "engine/sdl/window_drawing.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/sdl/renderer.h"

namespace eng {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The name of the GL implementation behind a GL renderer, read from the
// renderer's own context (current once the renderer is made).
std::string glRendererName() {
  auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString || !SDL_GL_GetCurrentContext()) return {};
  const unsigned char* name = getString(kGlRenderer);
  return name ? reinterpret_cast<const char*>(name) : std::string();
}

// Whether an SDL_Renderer draws in software; `why` tells what it is.
bool softwareRenderer(SDL_Renderer* renderer, std::string& why) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    why = "an unknown renderer";
    return true;
  }
  std::string name = info.name ? info.name : "";
  if (name == "software" || (info.flags & SDL_RENDERER_SOFTWARE)) {
    why = "SDL's software renderer";
    return true;
  }
  why = name;
  if (contains(name, "opengl")) {
    std::string gl = glRendererName();
    why += " on " + (gl.empty() ? std::string("an unknown GL") : gl);
    // Mesa's software rasterisers and the generic ones of other systems.
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "GDI Generic"})
      if (contains(gl, soft)) return true;
  }
  return false;
}

SDL_RendererInfo info(SDL_Renderer* renderer) {
  SDL_RendererInfo i{};
  SDL_GetRendererInfo(renderer, &i);
  return i;
}

// On Linux a GPU shows as a device under /dev/dri; without one, GL could
// only be a software rasteriser, and making its context costs a tenth of a
// second at start-up for nothing.
bool noGpuDevice() {
#if defined(__linux__)
  std::error_code ec;
  return !std::filesystem::exists("/dev/dri", ec);
#else
  return false;
#endif
}

// SDL's software renderer, drawing into the window's own framebuffer. By
// default SDL would put that framebuffer on a GL texture, which brings the
// rasteriser back.
SDL_Renderer* plainSoftwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

WindowRenderer makeWindowRenderer(SDL_Window* window) {
  WindowRenderer out;
  std::string why;
  const char* forced = std::getenv("MANOR_PAINTER");
  bool forceRenderer = forced && std::strcmp(forced, "renderer") == 0;
  SDL_Renderer* r = nullptr;
  bool soft = true;
  if (noGpuDevice() && !forceRenderer) {
    why = "no GPU device";
  } else {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r) soft = softwareRenderer(r, why);
    else why = std::string("no accelerated renderer: ") + SDL_GetError();
  }
  if (forced && std::strcmp(forced, "own") == 0) {
    out.ownPainter = true;
    why += ", MANOR_PAINTER=own";
  } else if (forceRenderer) {
    out.ownPainter = false;
    why += ", MANOR_PAINTER=renderer";
  } else {
    out.ownPainter = soft;
  }
  if (out.ownPainter && soft && (!r || !(info(r).flags & SDL_RENDERER_SOFTWARE))) {
    if (r) SDL_DestroyRenderer(r);
    r = plainSoftwareRenderer(window);
    if (r) why += ", presented by SDL's software renderer";
  }
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  out.renderer = r;
  if (!r) return out;
  // SDL's software renderer may claim vsync without waiting for anything;
  // the loop then paces itself.
  SDL_RendererInfo made = info(r);
  out.vsync = (made.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !(made.flags & SDL_RENDERER_SOFTWARE);
  SDL_Log("Drawing with %s (%s)", out.ownPainter ? "our own painter into a streamed texture" : "the SDL renderer",
          why.c_str());
  return out;
}

WindowDrawing::WindowDrawing(SDL_Renderer* target, bool ownPainter) : target_(target), ownPainter_(ownPainter) {
  if (!ownPainter_) useRenderer(std::make_unique<Renderer>(target_));
}

WindowDrawing::~WindowDrawing() {
  renderer_.reset();
  freeFrame();
}

void WindowDrawing::freeFrame() {
  if (streamed_) SDL_DestroyTexture(streamed_);
  streamed_ = nullptr;
  if (frame_) SDL_FreeSurface(frame_);
  frame_ = nullptr;
}

bool WindowDrawing::makeFrame(int w, int h) {
  if (frame_ && streamed_ && frame_->w == w && frame_->h == h) return true;
  SDL_Surface* old = frame_;
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (streamed_) SDL_DestroyTexture(streamed_);
  streamed_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!frame_ || !streamed_) {
    SDL_Log("Cannot make the window's frame (%s); drawing with the SDL renderer", SDL_GetError());
    renderer_.reset();
    if (old) SDL_FreeSurface(old);
    freeFrame();
    ownPainter_ = false;
    useRenderer(std::make_unique<Renderer>(target_));
    return false;
  }
  // Copied pixel for pixel: no blending and no filtering.
  SDL_SetTextureBlendMode(streamed_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(streamed_, SDL_ScaleModeNearest);
  // The pictures already made stay: only the surface drawn into changes.
  if (renderer_) renderer_->retarget(frame_);
  else useRenderer(std::make_unique<Renderer>(frame_));
  if (old) SDL_FreeSurface(old);
  return true;
}

void WindowDrawing::dropTextures() {
  if (streamed_) SDL_DestroyTexture(streamed_);
  streamed_ = nullptr;
  // The SDL renderer's pictures were its textures; our own painter's live in memory.
  if (!ownPainter_) useRenderer(std::make_unique<Renderer>(target_));
}

void WindowDrawing::useRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = std::move(renderer);
  // A screen's pictures are read by workers while its first frame is drawn.
  renderer_->decodeAhead();
}

bool WindowDrawing::picturesReady(Engine& engine) { return !renderer_ || renderer_->picturesReady(engine); }

void WindowDrawing::drawAndPresent(Engine& engine, int pixelWidth, int pixelHeight) {
  if (ownPainter_ && pixelWidth > 0 && pixelHeight > 0 && makeFrame(pixelWidth, pixelHeight)) {
    renderer_->draw(engine, pixelWidth, pixelHeight);
    SDL_UpdateTexture(streamed_, nullptr, frame_->pixels, frame_->pitch);
    SDL_RenderCopy(target_, streamed_, nullptr, nullptr);
  } else if (!ownPainter_) {
    renderer_->draw(engine, pixelWidth, pixelHeight);
  } else {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
  }
  SDL_RenderPresent(target_);
}

}  // namespace eng
