#include "engine/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/engine.h"
#include "engine/particles/emitter.h"
#include "engine/sdl/font_cache.h"

namespace eng {

Letterbox fitCanvas(int pixelWidth, int pixelHeight) {
  Letterbox box;
  if (pixelWidth <= 0 || pixelHeight <= 0) {
    box.scale = 0;
    return box;
  }
  box.scale = std::min(pixelWidth / kCanvasWidth, pixelHeight / kCanvasHeight);
  // A whole-pixel offset keeps pictures drawn at their own size crisp.
  box.offsetX = std::floor((pixelWidth - kCanvasWidth * box.scale) / 2);
  box.offsetY = 0;
  return box;
}

namespace {

// Pictures reported missing or unreadable, per running engine, so that each
// is logged once however many renderers (screenshots included) draw it.
struct ReportedPictures {
  std::weak_ptr<Lifetime> engineId;
  std::unordered_set<std::string> files;
};

bool firstReport(Engine& engine, const std::string& file) {
  static ReportedPictures reported;
  const LifetimeRef& id = engine.stageLifetime();
  bool sameEngine = !reported.engineId.owner_before(id) && !id.owner_before(reported.engineId);
  if (!sameEngine) {
    reported.engineId = id;
    reported.files.clear();
  }
  return reported.files.insert(file).second;
}

Uint8 to8(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

bool axisAligned(const Affine& t) { return t.b == 0 && t.c == 0; }

// Pixel scale of a transform: the side of the square a unit square becomes.
double pixelScale(const Affine& t) { return std::sqrt(std::fabs(t.determinant())); }

struct Texture {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  bool hasAlpha = false;  // some pixel is not opaque
  std::uint64_t lastUsed = 0;
};

// Rendered text, keyed by face, pixel size and the line itself. Lines are
// rendered white and tinted when drawn, so a colour change costs nothing.
struct TextKey {
  std::string face;
  int px;
  std::string text;
};
struct TextKeyView {
  std::string_view face;
  int px;
  std::string_view text;
};
TextKeyView viewOf(const TextKey& k) { return {k.face, k.px, k.text}; }
TextKeyView viewOf(const TextKeyView& k) { return k; }

struct TextHash {
  using is_transparent = void;
  size_t operator()(const TextKeyView& k) const noexcept {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= std::hash<std::string_view>{}(k.face) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= static_cast<size_t>(k.px) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
  size_t operator()(const TextKey& k) const noexcept { return (*this)(viewOf(k)); }
};
struct TextEq {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const noexcept {
    TextKeyView x = viewOf(a), y = viewOf(b);
    return x.px == y.px && x.text == y.text && x.face == y.face;
  }
};

// Textures not drawn for this many frames are freed (checked every
// kSweepEvery frames), so a long game does not keep every scene it showed.
constexpr std::uint64_t kKeepFrames = 600;
constexpr std::uint64_t kSweepEvery = 120;

// Placeholders for pictures that cannot be drawn.
constexpr Color kPlaceholderFill{0.55, 0.12, 0.45, 1};
constexpr Color kPlaceholderEdge{1, 0.8, 0.95, 1};
constexpr double kPlaceholderLabelSize = 10;

}  // namespace

struct Renderer::Impl {
  explicit Impl(SDL_Renderer* r) : r(r) {}
  ~Impl() {
    for (auto& [path, t] : textures)
      if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [key, t] : texts)
      if (t.tex) SDL_DestroyTexture(t.tex);
    for (SDL_Texture* t : targets)
      if (t) SDL_DestroyTexture(t);
  }

  SDL_Renderer* r;
  Engine* engine = nullptr;  // while drawing
  std::uint64_t frame = 0;
  Letterbox box;
  SDL_Texture* output = nullptr;  // the target the caller draws into
  const Group* view = nullptr;
  TransitionView transition;
  std::optional<SDL_Rect> clip;

  std::unordered_map<std::string, Texture> textures;     // by resolved path
  std::unordered_map<std::string, std::string> pictures;  // file -> path drawn ("" = placeholder)
  std::optional<bool> picturesAtX2;                       // the x2 choice `pictures` was made for
  std::unordered_map<TextKey, Texture, TextHash, TextEq> texts;
  SDL_Texture* targets[2] = {nullptr, nullptr};
  int targetW = 0, targetH = 0;

  // ---- Clipping ----

  void applyClip() { SDL_RenderSetClipRect(r, clip ? &*clip : nullptr); }

  // Narrows the clip to `rect`; false when nothing is left to draw in.
  bool narrowClip(SDL_Rect rect) {
    if (clip) {
      SDL_Rect both;
      if (!SDL_IntersectRect(&*clip, &rect, &both)) return false;
      rect = both;
    }
    if (rect.w <= 0 || rect.h <= 0) return false;
    clip = rect;
    applyClip();
    return true;
  }

  void restoreClip(const std::optional<SDL_Rect>& saved) {
    clip = saved;
    applyClip();
  }

  SDL_Rect canvasPixels() const {
    int x0 = static_cast<int>(std::lround(box.offsetX));
    int y0 = static_cast<int>(std::lround(box.offsetY));
    return {x0, y0, static_cast<int>(std::lround(kCanvasWidth * box.scale)),
            static_cast<int>(std::lround(kCanvasHeight * box.scale))};
  }

  // ---- Textures ----

  Texture& texture(const std::string& path) {
    auto [it, inserted] = textures.try_emplace(path);
    if (inserted) load(path, it->second);
    it->second.lastUsed = frame;
    return it->second;
  }

  // Loads a picture as ARGB8888 (the software target's own format, which
  // keeps blits on SDL's fast paths) and notes whether it is fully opaque.
  void load(const std::string& path, Texture& t) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    bool keyed = SDL_HasColorKey(raw);
    SDL_FreeSurface(raw);
    if (!s) return;
    t.w = s->w;
    t.h = s->h;
    t.hasAlpha = keyed || !opaque(s);
    t.tex = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t.tex) SDL_SetTextureScaleMode(t.tex, getenv("NEAREST") ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }

  static bool opaque(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool all = true;
    for (int y = 0; y < s->h && all; ++y) {
      const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x)
        if ((row[x] >> 24) != 0xFF) {
          all = false;
          break;
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return all;
  }

  // The path a picture is drawn from, or null for a placeholder. The choice
  // (x2 variant or not, readable or not) is made once per file and logged.
  const std::string* picturePath(const std::string& file) {
    bool x2 = engine->contentScale() >= 1.6;
    if (picturesAtX2 != x2) {
      pictures.clear();
      picturesAtX2 = x2;
    }
    auto it = pictures.find(file);
    if (it == pictures.end()) it = pictures.emplace(file, choosePicture(file, x2)).first;
    return it->second.empty() ? nullptr : &it->second;
  }

  std::string choosePicture(const std::string& file, bool x2) {
    Assets& assets = engine->assets();
    if (x2) {
      std::string name = Assets::x2Name(file);
      std::string path = assets.resolve(name);
      if (!path.empty()) {
        if (texture(path).tex) return path;
        report(name, "unreadable picture " + name + ": " + IMG_GetError());
      }
    }
    std::string path = assets.resolve(file);
    if (path.empty()) {
      report(file, "missing picture " + file);
      return "";
    }
    if (!texture(path).tex) {
      report(file, "unreadable picture " + file + ": " + IMG_GetError());
      return "";
    }
    return path;
  }

  void report(const std::string& file, const std::string& line) {
    if (firstReport(*engine, file)) engine->log(line);
  }

  Texture* textTexture(const std::string& face, int px, const std::string& line) {
    auto it = texts.find(TextKeyView{face, px, line});
    if (it == texts.end()) {
      Texture t;
      if (TTF_Font* font = openFont(face, px)) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
          t.w = s->w;
          t.h = s->h;
          t.hasAlpha = true;
          t.tex = SDL_CreateTextureFromSurface(r, s);
          SDL_FreeSurface(s);
          if (t.tex) SDL_SetTextureScaleMode(t.tex, getenv("NEAREST") ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
      }
      it = texts.emplace(TextKey{face, px, line}, t).first;
    }
    it->second.lastUsed = frame;
    return it->second.tex ? &it->second : nullptr;
  }

  void sweep() {
    if (frame % kSweepEvery != 0) return;
    auto stale = [&](const Texture& t) { return t.lastUsed + kKeepFrames < frame; };
    for (auto it = textures.begin(); it != textures.end();) {
      if (stale(it->second)) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = texts.begin(); it != texts.end();) {
      if (stale(it->second)) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = texts.erase(it);
      } else {
        ++it;
      }
    }
  }

  // ---- Primitive drawing ----

  // The pixel rectangle an axis-aligned transform makes of [0,w)x[0,h), its
  // edges rounded to whole pixels so neighbouring pictures meet exactly.
  static SDL_FRect pixelRect(const Affine& t, double w, double h, SDL_RendererFlip* flip) {
    double x0 = t.tx, x1 = t.a * w + t.tx, y0 = t.ty, y1 = t.d * h + t.ty;
    int f = SDL_FLIP_NONE;
    if (x1 < x0) {
      std::swap(x0, x1);
      f |= SDL_FLIP_HORIZONTAL;
    }
    if (y1 < y0) {
      std::swap(y0, y1);
      f |= SDL_FLIP_VERTICAL;
    }
    if (flip) *flip = static_cast<SDL_RendererFlip>(f);
    float l = static_cast<float>(std::round(x0)), tp = static_cast<float>(std::round(y0));
    return {l, tp, static_cast<float>(std::round(x1)) - l, static_cast<float>(std::round(y1)) - tp};
  }

  // Draws a whole texture onto the quad [0,w)x[0,h) of `t`'s frame.
  void drawTexture(SDL_Texture* tex, const Affine& t, double w, double h, Color tint, double alpha,
                   SDL_BlendMode mode) {
    Uint8 a8 = to8(alpha);
    if (a8 == 0 || w <= 0 || h <= 0) return;
    SDL_SetTextureBlendMode(tex, mode);
    if (axisAligned(t)) {
      SDL_RendererFlip flip;
      SDL_FRect dst = pixelRect(t, w, h, &flip);
      if (dst.w <= 0 || dst.h <= 0) return;
      SDL_SetTextureColorMod(tex, to8(tint.r), to8(tint.g), to8(tint.b));
      SDL_SetTextureAlphaMod(tex, a8);
      if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(r, tex, nullptr, &dst);
      else
        SDL_RenderCopyExF(r, tex, nullptr, &dst, 0, nullptr, flip);
      return;
    }
    if (t.determinant() == 0) return;
    // Any other affine (rotation, skew, rotation with mirroring) draws exactly
    // as two triangles; the vertex colour carries tint and alpha.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Color c{to8(tint.r), to8(tint.g), to8(tint.b), a8};
    SDL_Vertex v[4];
    const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      Vec2 p = t.apply({corners[i][0], corners[i][1]});
      v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {uv[i][0], uv[i][1]}};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, indices, 6);
  }

  void fill(const Affine& t, double w, double h, Color color, double alpha) {
    Uint8 a8 = to8(alpha * color.a);
    if (a8 == 0 || w <= 0 || h <= 0) return;
    SDL_SetRenderDrawBlendMode(r, a8 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (axisAligned(t)) {
      SDL_FRect dst = pixelRect(t, w, h, nullptr);
      if (dst.w <= 0 || dst.h <= 0) return;
      SDL_SetRenderDrawColor(r, to8(color.r), to8(color.g), to8(color.b), a8);
      SDL_RenderFillRectF(r, &dst);
      return;
    }
    if (t.determinant() == 0) return;
    SDL_Color c{to8(color.r), to8(color.g), to8(color.b), a8};
    SDL_Vertex v[4];
    const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 4; ++i) {
      Vec2 p = t.apply({corners[i][0], corners[i][1]});
      v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {0, 0}};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
  }

  // One rendered line of `font` at the pixel size `t` gives it; `place`
  // turns the line's logical size into where its top-left corner goes.
  template <class Place>
  void drawLine(const Font& font, const std::string& line, const Affine& t, Color color, double alpha,
                Place place) {
    if (line.empty() || font.size <= 0) return;
    double scale = pixelScale(t);
    if (scale <= 0) return;
    int px = std::clamp(static_cast<int>(std::lround(font.size * scale)), 1, 512);
    Texture* tt = textTexture(font.face, px, line);
    if (!tt) return;
    double perPoint = px / font.size;  // texture pixels per logical point
    double w = tt->w / perPoint, h = tt->h / perPoint;
    Affine at = place(w, h);
    drawTexture(tt->tex, t * at, w, h, color, alpha, SDL_BLENDMODE_BLEND);
  }

  void drawPlaceholder(const std::string& file, const Affine& t, double w, double h, double alpha) {
    fill(t, w, h, kPlaceholderFill, alpha);
    double edge = std::min({1.0, w / 2, h / 2});
    fill(t, w, edge, kPlaceholderEdge, alpha);
    fill(t * Affine::translate(0, h - edge), w, edge, kPlaceholderEdge, alpha);
    fill(t, edge, h, kPlaceholderEdge, alpha);
    fill(t * Affine::translate(w - edge, 0), edge, h, kPlaceholderEdge, alpha);
    // The file name, shrunk to fit inside the box.
    Font label{"", kPlaceholderLabelSize};
    drawLine(label, file, t, Color{1, 1, 1, 1}, alpha, [&](double lw, double lh) {
      double fit = std::min({1.0, std::max(w - 4, 1.0) / lw, h / lh});
      return Affine::translate((w - lw * fit) / 2, (h - lh * fit) / 2) * Affine::scale(fit, fit);
    });
  }

  // ---- The display list ----

  void drawNode(const Node& n, const Affine& parent, double parentAlpha) {
    if (!n.visible) return;
    double alpha = parentAlpha * std::clamp(n.alpha, 0.0, 1.0);
    if (alpha <= 0) return;
    Affine t = parent * n.localTransform();
    switch (n.kind()) {
      case Node::Kind::Group: {
        const auto& g = static_cast<const Group&>(n);
        if (&g == view)
          drawView(g, t, alpha);
        else
          drawGroup(g, t, alpha);
        break;
      }
      case Node::Kind::Image: drawImage(static_cast<const Image&>(n), t, alpha); break;
      case Node::Kind::Rect: {
        const auto& rect = static_cast<const Rect&>(n);
        fill(t, rect.width, rect.height, rect.fill, alpha);
        break;
      }
      case Node::Kind::Text: drawText(static_cast<const Text&>(n), t, alpha); break;
      case Node::Kind::Emitter: drawEmitter(static_cast<const Emitter&>(n), t, alpha); break;
    }
  }

  // Narrows the clip to a group's clip window (its axis-aligned pixel box);
  // false when the window is empty or off the target.
  bool clipToWindow(const Group& g, const Affine& t) {
    double x0 = g.clipOrigin->x, y0 = g.clipOrigin->y;
    double x1 = x0 + g.clipSize.x, y1 = y0 + g.clipSize.y;
    Vec2 c[4] = {t.apply({x0, y0}), t.apply({x1, y0}), t.apply({x0, y1}), t.apply({x1, y1})};
    double minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    int l = static_cast<int>(std::lround(minX)), tp = static_cast<int>(std::lround(minY));
    return narrowClip({l, tp, static_cast<int>(std::lround(maxX)) - l, static_cast<int>(std::lround(maxY)) - tp});
  }

  void drawGroup(const Group& g, const Affine& t, double alpha) {
    if (!g.clipOrigin) {
      for (const auto& child : g.children()) drawNode(*child, t, alpha);
      return;
    }
    std::optional<SDL_Rect> saved = clip;
    if (clipToWindow(g, t))
      for (const auto& child : g.children()) drawNode(*child, t, alpha);
    restoreClip(saved);
  }

  void drawImage(const Image& img, const Affine& t, double alpha) {
    if (img.width <= 0 || img.height <= 0) return;
    const std::string* path = picturePath(img.file);
    Texture* tex = path ? &texture(*path) : nullptr;
    if (!tex || !tex->tex) {
      drawPlaceholder(img.file, t, img.width, img.height, alpha);
      return;
    }
    SDL_BlendMode mode = (tex->hasAlpha || alpha < 1) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    drawTexture(tex->tex, t, img.width, img.height, Color{1, 1, 1, 1}, alpha, mode);
  }

  // Live particles, oldest first, each carried by the emitter's transform.
  void drawEmitter(const Emitter& emitter, const Affine& t, double alpha) {
    if (emitter.drawn) fill(t * Affine::translate(-3, -3), 6, 6, Color{1, 1, 0.4, 1}, alpha);
    if (emitter.liveCount() == 0) return;
    struct Pass {
      Impl* self;
      const Affine* t;
      double alpha;
    } pass{this, &t, alpha};
    // One pointer of capture: the callback needs no allocation per frame.
    const Pass* pp = &pass;
    emitter.forEachParticle([pp](const ParticleSprite& s) { pp->self->drawParticle(s, *pp->t, pp->alpha); });
  }

  void drawParticle(const ParticleSprite& s, const Affine& emitterT, double alpha) {
    double a = alpha * std::clamp(s.alpha, 0.0, 1.0);
    if (a <= 0 || s.scale <= 0 || s.width <= 0 || s.height <= 0) return;
    Affine t = emitterT * s.transform();
    const std::string* path = picturePath(s.file);
    Texture* tex = path ? &texture(*path) : nullptr;
    if (!tex || !tex->tex) {
      drawPlaceholder(s.file, t, s.width, s.height, a);
      return;
    }
    SDL_BlendMode mode = s.additive ? SDL_BLENDMODE_ADD
                         : (tex->hasAlpha || a < 1) ? SDL_BLENDMODE_BLEND
                                                    : SDL_BLENDMODE_NONE;
    drawTexture(tex->tex, t, s.width, s.height, Color{1, 1, 1, 1}, a, mode);
  }

  void drawText(const Text& text, const Affine& t, double alpha) {
    if (text.text().empty()) return;
    const auto& lines = text.lines();
    double lineH = text.lineHeight();
    double a = alpha * text.color.a;
    if (text.wrapWidth() > 0) {
      // Left-aligned lines, one line height apart.
      for (size_t i = 0; i < lines.size(); ++i) {
        double top = static_cast<double>(i) * lineH;
        drawLine(text.font(), lines[i], t, text.color, a,
                 [&](double, double h) { return Affine::translate(0, top + (lineH - h) / 2); });
      }
      return;
    }
    // One line, centred in its box.
    Vec2 box = text.size();
    drawLine(text.font(), lines.front(), t, text.color, a,
             [&](double w, double h) { return Affine::translate((box.x - w) / 2, (box.y - h) / 2); });
  }

  // ---- Screens and transitions ----

  // The scene manager's view: its screens are clipped to the canvas, and a
  // running transition composes the leaving and the arriving screen.
  void drawView(const Group& g, const Affine& t, double alpha) {
    std::optional<SDL_Rect> saved = clip;
    if (!narrowClip(canvasPixels())) {
      restoreClip(saved);
      return;
    }
    if (g.clipOrigin && !clipToWindow(g, t)) {
      restoreClip(saved);
      return;
    }
    bool composing = transition.from && transition.to && transition.kind != Transition::None;
    for (const auto& child : g.children()) {
      const Node* c = child.get();
      if (composing && c == transition.from) continue;  // drawn with the arriving screen
      if (composing && c == transition.to)
        drawTransition(t, alpha);
      else
        drawNode(*c, t, alpha);
    }
    restoreClip(saved);
  }

  void drawTransition(const Affine& t, double alpha) {
    const Group& from = *transition.from;
    const Group& to = *transition.to;
    double p = std::clamp(transition.progress, 0.0, 1.0);
    switch (transition.kind) {
      case Transition::None: drawNode(to, t, alpha); return;
      case Transition::CrossFade: crossFade(from, to, t, alpha, p); return;
      case Transition::Fade: {
        // Through black: the old screen darkens in the first half, the new
        // one brightens in the second.
        bool first = p < 0.5;
        drawNode(first ? from : to, t, alpha);
        double dark = first ? p * 2 : (1 - p) * 2;
        SDL_Rect c = canvasPixels();
        Affine px = Affine::translate(c.x, c.y);
        fill(px, c.w, c.h, Color{0, 0, 0, 1}, dark);
        return;
      }
      case Transition::SlideFromLeft:
      case Transition::SlideFromRight:
      case Transition::SlideFromTop:
      case Transition::SlideFromBottom: {
        double rest = 1 - p;
        double dx = 0, dy = 0;
        if (transition.kind == Transition::SlideFromLeft) dx = -kCanvasWidth * rest;
        if (transition.kind == Transition::SlideFromRight) dx = kCanvasWidth * rest;
        if (transition.kind == Transition::SlideFromTop) dy = -kCanvasHeight * rest;
        if (transition.kind == Transition::SlideFromBottom) dy = kCanvasHeight * rest;
        drawNode(from, t, alpha);
        drawNode(to, t * Affine::translate(dx, dy), alpha);
        return;
      }
      case Transition::FlipDown:
        // The new screen unrolls from the top edge over the old one.
        drawNode(from, t, alpha);
        if (p > 0) drawNode(to, t * Affine::scale(1, p), alpha);
        return;
    }
  }

  bool ensureTargets(int w, int h) {
    if (targets[0] && targets[1] && targetW == w && targetH == h) return true;
    for (SDL_Texture*& tex : targets) {
      if (tex) SDL_DestroyTexture(tex);
      tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    }
    targetW = w;
    targetH = h;
    return targets[0] && targets[1];
  }

  // Draws one screen into a canvas-sized texture (on black).
  void renderInto(SDL_Texture* target, const Group& screen, const Affine& t) {
    std::optional<SDL_Rect> saved = clip;
    clip.reset();
    SDL_SetRenderTarget(r, target);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    drawNode(screen, t, 1);
    SDL_SetRenderTarget(r, output);
    restoreClip(saved);
  }

  // Whole screens, blended: the old one, then the new one at alpha p.
  void crossFade(const Group& from, const Group& to, const Affine& t, double alpha, double p) {
    SDL_Rect c = canvasPixels();
    if (!ensureTargets(c.w, c.h)) {
      // No render targets on this renderer: blend object by object instead.
      drawNode(from, t, alpha);
      drawNode(to, t, alpha * p);
      return;
    }
    Affine inTarget = Affine::translate(-c.x, -c.y) * t;
    renderInto(targets[0], from, inTarget);
    renderInto(targets[1], to, inTarget);
    SDL_FRect dst{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                  static_cast<float>(c.h)};
    SDL_SetTextureBlendMode(targets[0], alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(targets[0], to8(alpha));
    SDL_RenderCopyF(r, targets[0], nullptr, &dst);
    Uint8 top = to8(alpha * p);
    if (top == 0) return;
    SDL_SetTextureBlendMode(targets[1], SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(targets[1], top);
    SDL_RenderCopyF(r, targets[1], nullptr, &dst);
  }
};

Renderer::Renderer(SDL_Renderer* target) : impl_(std::make_unique<Impl>(target)) {}

Renderer::~Renderer() = default;

void Renderer::draw(Engine& engine, int pixelWidth, int pixelHeight) {
  Impl& m = *impl_;
  ++m.frame;
  m.engine = &engine;
  m.output = SDL_GetRenderTarget(m.r);
  m.clip.reset();
  SDL_RenderSetClipRect(m.r, nullptr);
  SDL_SetRenderDrawColor(m.r, 0, 0, 0, 255);
  SDL_RenderClear(m.r);
  m.box = fitCanvas(pixelWidth, pixelHeight);
  if (m.box.scale > 0) {
    m.view = engine.scenes().view().get();
    m.transition = engine.scenes().transitionView();
    Affine letterbox{m.box.scale, 0, 0, m.box.scale, m.box.offsetX, m.box.offsetY};
    m.drawNode(engine.root(), letterbox, 1);
    m.clip.reset();
    SDL_RenderSetClipRect(m.r, nullptr);
  }
  m.sweep();
  m.view = nullptr;
  m.transition = {};
  m.engine = nullptr;
}

bool writeScreenshot(Engine& engine, const std::string& path, int pixelWidth, int pixelHeight,
                     std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + SDL_GetError();
    return false;
  };
  if (pixelWidth <= 0 || pixelHeight <= 0) {
    if (error) *error = "screenshot size must be positive";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return fail("cannot make a surface");
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  if (!sdl) {
    SDL_FreeSurface(surface);
    return fail("cannot make a software renderer");
  }
  {
    Renderer renderer(sdl);
    renderer.draw(engine, pixelWidth, pixelHeight);
    SDL_RenderFlush(sdl);
  }
  SDL_DestroyRenderer(sdl);
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) return fail("cannot write " + path);
  return true;
}

}  // namespace eng
