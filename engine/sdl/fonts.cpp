#include "engine/sdl/fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/sdl/font_cache.h"

namespace eng {

namespace {

// Face names, and the fonts opened so far per face and pixel size. Fonts are
// closed (and SDL_ttf shut) when the program ends.
class Registry {
 public:
  ~Registry() {
    for (auto& entry : open_)
      if (entry.second) TTF_CloseFont(entry.second);
    if (started_) TTF_Quit();
  }

  void add(const std::string& face, const std::string& path) {
    faces_[face] = path;
    // Fonts opened from an earlier file of this face are stale now.
    for (auto it = open_.begin(); it != open_.end();) {
      if (it->first.first == face) {
        if (it->second) TTF_CloseFont(it->second);
        it = open_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::string path(const std::string& face) const {
    auto it = faces_.find(face);
    return it == faces_.end() ? kFallbackFontPath : it->second;
  }

  TTF_Font* font(const std::string& face, int pixelSize) {
    if (!start()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_pair(face, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path(face).c_str(), pixelSize);
    if (!f) f = TTF_OpenFont(kFallbackFontPath, pixelSize);
    // A failure is remembered too, so a broken face is not retried every frame.
    open_.emplace(std::move(key), f);
    return f;
  }

 private:
  bool start() {
    if (started_) return true;
    if (failed_) return false;
    if (TTF_Init() != 0) {
      failed_ = true;
      return false;
    }
    started_ = true;
    return true;
  }

  std::unordered_map<std::string, std::string> faces_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  bool started_ = false;
  bool failed_ = false;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Fonts open at whole point sizes: a fractional size is measured at the
// nearest one and scaled.
int wholeSize(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

class TtfMetrics final : public TextMetrics {
 public:
  double lineWidth(const Font& font, const std::string& text) override {
    if (text.empty()) return 0;
    int pt = wholeSize(font.size);
    TTF_Font* f = openFont(font.face, pt);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return fallbackWidth(font, text);
    return w * font.size / pt;
  }

  double lineHeight(const Font& font) override {
    int pt = wholeSize(font.size);
    TTF_Font* f = openFont(font.face, pt);
    if (!f) return font.size * 1.2;
    return TTF_FontLineSkip(f) * font.size / pt;
  }

 private:
  // Without any usable font file, layouts still get a sensible width.
  static double fallbackWidth(const Font& font, const std::string& text) {
    size_t glyphs = 0;
    for (unsigned char c : text)
      if ((c & 0xC0) != 0x80) ++glyphs;
    return glyphs * font.size * 0.5;
  }
};

}  // namespace

TTF_Font* openFont(const std::string& face, int pixelSize) { return registry().font(face, pixelSize); }

void registerFont(const std::string& face, const std::string& path) { registry().add(face, path); }

std::string fontPath(const std::string& face) { return registry().path(face); }

TextMetrics& ttfMetrics() {
  static TtfMetrics metrics;
  return metrics;
}

void useTtfMetrics() { setTextMetrics(&ttfMetrics()); }

}  // namespace eng
