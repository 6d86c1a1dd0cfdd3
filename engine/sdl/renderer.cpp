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
#include "engine/picture_header.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/picture_decoder.h"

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

// Pixel scale of a transform: the side of the square a unit square becomes.
double pixelScale(const Affine& t) { return std::sqrt(std::fabs(t.determinant())); }

struct Texture {
  std::unique_ptr<PaintTexture> tex;
  bool hasAlpha = false;  // some pixel is not opaque
  std::uint64_t lastUsed = 0;
  size_t bytes = 0;
  std::string error;  // why the picture could not be read
};

// The file a picture is drawn from, chosen once, and its texture as last
// looked up (valid while `epoch` matches the renderer's: a sweep may free it).
struct PictureChoice {
  std::string path;  // "" = placeholder
  Texture* texture = nullptr;
  std::uint64_t epoch = 0;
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
// kSweepEvery frames), so a long game does not keep every scene it showed;
// beyond kTextureBudget bytes the least recently drawn go at once.
constexpr std::uint64_t kKeepFrames = 600;
constexpr std::uint64_t kSweepEvery = 120;
constexpr size_t kTextureBudget = size_t{64} << 20;

// Placeholders for pictures that cannot be drawn.
constexpr Color kPlaceholderFill{0.55, 0.12, 0.45, 1};
constexpr Color kPlaceholderEdge{1, 0.8, 0.95, 1};
constexpr double kPlaceholderLabelSize = 10;

}  // namespace

struct Renderer::Impl {
  explicit Impl(std::unique_ptr<Painter> p) : painter(std::move(p)) {}

  std::unique_ptr<Painter> painter;
  SDL_Renderer* ownedRenderer = nullptr;  // made for a surface the own painter cannot take
  Engine* engine = nullptr;               // while drawing
  std::uint64_t frame = 0;
  Letterbox box;
  int outputW = 0, outputH = 0;
  const Group* view = nullptr;
  TransitionView transition;
  std::optional<SDL_Rect> clip;

  std::unordered_map<std::string, Texture> textures;        // by resolved path
  std::unordered_map<std::string, PictureChoice> pictures;  // by file
  std::optional<bool> picturesAtX2;                         // the x2 choice `pictures` was made for
  std::unordered_map<TextKey, Texture, TextHash, TextEq> texts;
  size_t textureBytes = 0;
  std::uint64_t epoch = 1;  // moves on whenever textures are freed

  // Decoding ahead: the arriving screens' pictures are read on workers.
  std::unique_ptr<PictureDecoder> decoder;
  // The view's screens when last looked at, by their lifetimes: a weak
  // reference keeps a gone screen's lifetime from being mistaken for a new one's.
  std::vector<LifetimeWeak> screensSeen;
  std::vector<std::string> awaited;  // shown pictures of arriving screens a worker still decodes

  // A clear not yet made: the first thing drawn may cover the whole target.
  bool clearPending = false;
  std::unique_ptr<PaintTexture> targets[2];
  bool targetsFailed = false;

  ~Impl() {
    decoder.reset();
    textures.clear();
    texts.clear();
    for (auto& t : targets) t.reset();
    painter.reset();
    if (ownedRenderer) SDL_DestroyRenderer(ownedRenderer);
  }

  // ---- Clipping ----

  void applyClip() { painter->setClip(clip ? &*clip : nullptr); }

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
    return {static_cast<int>(std::lround(box.offsetX)), static_cast<int>(std::lround(box.offsetY)),
            static_cast<int>(std::lround(kCanvasWidth * box.scale)),
            static_cast<int>(std::lround(kCanvasHeight * box.scale))};
  }

  // ---- Textures ----

  Texture& texture(const std::string& path) {
    auto [it, inserted] = textures.try_emplace(path);
    if (inserted) load(path, it->second);
    it->second.lastUsed = frame;
    return it->second;
  }

  // Loads a picture as ARGB8888 (the painters' own format), decoded by a
  // worker when one was asked to, and notes whether it is fully opaque, so
  // that it can be copied rather than blended.
  void load(const std::string& path, Texture& t) {
    DecodedPicture p = decoder ? decoder->take(path) : decodePicture(path);
    if (!p.surface) {
      t.error = p.error;
      return;
    }
    t.hasAlpha = !p.opaque;
    t.tex = painter->upload(p.surface);
    t.bytes = static_cast<size_t>(p.surface->w) * p.surface->h * 4;
    textureBytes += t.bytes;
    SDL_FreeSurface(p.surface);
  }

  bool drawsAtX2() const { return engine->contentScale() >= 1.6; }

  // The texture a picture is drawn with, or null for a placeholder. The
  // choice (x2 variant or not, readable or not) is made once per file and
  // logged; the texture is looked up again only after a sweep.
  Texture* pictureTexture(const std::string& file) {
    bool x2 = drawsAtX2();
    if (picturesAtX2 != x2) {
      pictures.clear();
      picturesAtX2 = x2;
    }
    auto it = pictures.find(file);
    if (it == pictures.end()) it = pictures.emplace(file, PictureChoice{choosePicture(file, x2)}).first;
    PictureChoice& c = it->second;
    if (c.path.empty()) return nullptr;
    if (c.epoch != epoch) {
      c.texture = &texture(c.path);
      c.epoch = epoch;
    }
    c.texture->lastUsed = frame;
    return c.texture;
  }

  std::string choosePicture(const std::string& file, bool x2) {
    Assets& assets = engine->assets();
    if (x2) {
      std::string name = Assets::x2Name(file);
      std::string path = assets.resolve(name);
      if (!path.empty() && decodable(name, path)) {
        Texture& t = texture(path);
        if (t.tex) return path;
        report(name, "unreadable picture " + name + ": " + t.error);
      }
    }
    std::string path = assets.resolve(file);
    if (path.empty()) {
      report(file, "missing picture " + file);
      return "";
    }
    if (!decodable(file, path)) return "";
    Texture& t = texture(path);
    if (!t.tex) {
      report(file, "unreadable picture " + file + ": " + t.error);
      return "";
    }
    return path;
  }

  // A picture is decoded only once its header shows a size the game can
  // use; otherwise its place gets the placeholder and the console one line.
  bool decodable(const std::string& file, const std::string& path) {
    std::string why = pictureRefusal(path);
    if (why.empty()) return true;
    report(file, "refused picture " + file + ": " + why);
    return false;
  }

  // The file a worker should decode for a picture not chosen yet: the x2
  // variant where there is one (a failure falls back when it is drawn).
  void askAhead(const std::string& file, bool shown) {
    if (pictures.count(file)) return;
    Assets& assets = engine->assets();
    std::string path = drawsAtX2() ? assets.resolve(Assets::x2Name(file)) : std::string();
    if (path.empty()) path = assets.resolve(file);
    if (path.empty() || textures.count(path)) return;
    decoder->ask(path);
    if (shown) awaited.push_back(path);
  }

  // When the view holds a screen it did not hold last frame, its pictures
  // are handed to the workers: the shown ones first, then those kept hidden
  // for later and those its particles will be drawn with.
  void decodeArrivingScreens() {
    if (!decoder || !view) return;
    auto sameLifetime = [](const LifetimeWeak& a, const LifetimeWeak& b) {
      return !a.owner_before(b) && !b.owner_before(a);
    };
    const auto& children = view->children();
    std::vector<LifetimeWeak> now;
    for (const auto& child : children) now.push_back(child->owner());
    bool same = now.size() == screensSeen.size();
    for (size_t i = 0; same && i < now.size(); ++i) same = sameLifetime(now[i], screensSeen[i]);
    if (same) return;
    for (size_t i = 0; i < now.size(); ++i) {
      auto seen = [&](const LifetimeWeak& w) { return sameLifetime(w, now[i]); };
      if (std::any_of(screensSeen.begin(), screensSeen.end(), seen)) continue;
      for (bool shownPass : {true, false})
        forEachNode(*children[i], [&](const Node& n) {
          if (n.kind() == Node::Kind::Image && n.shown() == shownPass)
            askAhead(static_cast<const Image&>(n).file, shownPass);
          else if (n.kind() == Node::Kind::Emitter && !shownPass)
            static_cast<const Emitter&>(n).forEachPicture([&](const std::string& file) { askAhead(file, false); });
        });
    }
    screensSeen = std::move(now);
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
          SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
          SDL_FreeSurface(s);
          if (argb) {
            t.hasAlpha = true;
            t.tex = painter->upload(argb);
            t.bytes = static_cast<size_t>(argb->w) * argb->h * 4;
            textureBytes += t.bytes;
            SDL_FreeSurface(argb);
          }
        }
      }
      it = texts.emplace(TextKey{face, px, line}, std::move(t)).first;
    }
    it->second.lastUsed = frame;
    return it->second.tex ? &it->second : nullptr;
  }

  template <class Map>
  size_t eraseWhere(Map& map, std::uint64_t usedBefore) {
    size_t n = std::erase_if(map, [&](const auto& entry) {
      if (entry.second.lastUsed >= usedBefore) return false;
      textureBytes -= entry.second.bytes;
      return true;
    });
    if (n) ++epoch;
    return n;
  }

  void sweep() {
    if (frame % kSweepEvery == 0 && frame > kKeepFrames) {
      eraseWhere(textures, frame - kKeepFrames);
      eraseWhere(texts, frame - kKeepFrames);
    }
    if (textureBytes <= kTextureBudget) return;
    // Over budget: the least recently drawn go until it fits again; what
    // this frame drew stays.
    std::vector<std::uint64_t> uses;
    for (const auto& [k, t] : textures) uses.push_back(t.lastUsed);
    for (const auto& [k, t] : texts) uses.push_back(t.lastUsed);
    std::sort(uses.begin(), uses.end());
    for (std::uint64_t use : uses) {
      if (textureBytes <= kTextureBudget || use >= frame) break;
      eraseWhere(textures, use + 1);
      eraseWhere(texts, use + 1);
    }
  }

  // ---- Primitive drawing ----

  static Tint tint(Color c, double alpha) { return {to8(c.r), to8(c.g), to8(c.b), to8(alpha * c.a)}; }

  // The output's clear, made before the first thing drawn unless that thing
  // is an opaque picture over the whole canvas: then only the bars around
  // the canvas (if any) are blackened.
  void settleClear(bool coversCanvas) {
    if (!clearPending) return;
    clearPending = false;
    if (!coversCanvas) {
      painter->clear();
      applyClip();
      return;
    }
    SDL_Rect c = canvasPixels();
    if (c.x <= 0 && c.y <= 0 && c.x + c.w >= outputW && c.y + c.h >= outputH) return;
    painter->setClip(nullptr);
    Tint black{0, 0, 0, 255};
    painter->fill(Affine::translate(0, 0), c.x, outputH, black);
    painter->fill(Affine::translate(c.x + c.w, 0), outputW - c.x - c.w, outputH, black);
    painter->fill(Affine::translate(c.x, 0), c.w, c.y, black);
    painter->fill(Affine::translate(c.x, c.y + c.h), c.w, outputH - c.y - c.h, black);
    applyClip();
  }

  // Whether a texture drawn on a quad of t covers every pixel of the canvas.
  // Only a texture drawn texel for texel counts: a scaled one may leave an
  // edge pixel to rounding, which would then show the frame before.
  bool coversCanvas(const PaintTexture& tex, const Affine& t, double w, double h) const {
    if (t.b != 0 || t.c != 0 || tex.width <= 0 || tex.height <= 0) return false;
    if (std::fabs(t.a * w / tex.width - 1) > 1e-9 || std::fabs(t.d * h / tex.height - 1) > 1e-9) return false;
    SDL_Rect c = canvasPixels();
    return t.tx <= c.x && t.ty <= c.y && t.tx + t.a * w >= c.x + c.w && t.ty + t.d * h >= c.y + c.h;
  }

  void paint(PaintTexture& tex, const Affine& t, double w, double h, Tint tn, Blend blend) {
    if (clearPending)
      settleClear(blend == Blend::Copy && tn.a == 255 && tn.r == 255 && tn.g == 255 && tn.b == 255 &&
                  coversCanvas(tex, t, w, h));
    painter->draw(tex, t, w, h, tn, blend);
  }

  void fill(const Affine& t, double w, double h, Color color, double alpha) {
    settleClear(false);
    painter->fill(t, w, h, tint(color, alpha));
  }

  // One rendered line of `font` at the pixel size `t` gives it; `place`
  // turns the line's logical size into where its top-left corner goes.
  template <class Place>
  void drawLine(const Font& font, const std::string& line, const Affine& t, Color color, double alpha, Place place) {
    if (line.empty() || font.size <= 0) return;
    double scale = pixelScale(t);
    if (scale <= 0) return;
    int px = std::clamp(static_cast<int>(std::lround(font.size * scale)), 1, 512);
    Texture* tt = textTexture(font.face, px, line);
    if (!tt) return;
    double perPoint = px / font.size;  // texture pixels per logical point
    double w = tt->tex->width / perPoint, h = tt->tex->height / perPoint;
    paint(*tt->tex, t * place(w, h), w, h, tint(color, alpha), Blend::Over);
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

  // A picture file (x2 variant, placeholder and all) on [0,w)x[0,h) of t.
  void drawPicture(const std::string& file, const Affine& t, double w, double h, double alpha, bool additive) {
    if (w <= 0 || h <= 0 || alpha <= 0) return;
    Texture* tex = pictureTexture(file);
    if (!tex || !tex->tex) {
      drawPlaceholder(file, t, w, h, alpha);
      return;
    }
    Blend blend = additive ? Blend::Add : (tex->hasAlpha || alpha < 1) ? Blend::Over : Blend::Copy;
    paint(*tex->tex, t, w, h, tint(Color{1, 1, 1, 1}, alpha), blend);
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
        if (&g == view) drawView(g, t, alpha);
        else drawGroup(g, t, alpha);
        break;
      }
      case Node::Kind::Image: {
        const auto& img = static_cast<const Image&>(n);
        drawPicture(img.file, t, img.width, img.height, alpha, false);
        break;
      }
      case Node::Kind::Rect: {
        const auto& rect = static_cast<const Rect&>(n);
        fill(t, rect.width, rect.height, rect.fill, alpha);
        break;
      }
      case Node::Kind::Text:
        drawText(static_cast<const Text&>(n), t, alpha);
        break;
      case Node::Kind::Emitter:
        drawEmitter(static_cast<const Emitter&>(n), t, alpha);
        break;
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

  void drawText(const Text& text, const Affine& t, double alpha) {
    if (text.text().empty()) return;
    const auto& lines = text.lines();
    double lineH = text.lineHeight();
    double a = alpha * text.color.a;
    Color opaque{text.color.r, text.color.g, text.color.b, 1};
    if (text.wrapWidth() > 0) {
      // Left-aligned (or centred) lines, one line height apart.
      double boxW = text.wrapWidth();
      bool centred = text.centredLines;
      for (size_t i = 0; i < lines.size(); ++i) {
        double top = static_cast<double>(i) * lineH;
        drawLine(text.font(), lines[i], t, opaque, a, [&](double w, double h) {
          return Affine::translate(centred ? (boxW - w) / 2 : 0, top + (lineH - h) / 2);
        });
      }
      return;
    }
    // One line, centred in its box.
    Vec2 box = text.size();
    drawLine(text.font(), lines.front(), t, opaque, a,
             [&](double w, double h) { return Affine::translate((box.x - w) / 2, (box.y - h) / 2); });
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
    emitter.forEachParticle([pp](const ParticleSprite& s) {
      if (s.scale <= 0) return;
      pp->self->drawPicture(s.file, *pp->t * s.transform(), s.width, s.height,
                            pp->alpha * std::clamp(s.alpha, 0.0, 1.0), s.additive);
    });
  }

  // ---- Screens and transitions ----

  // The scene manager's view: its screens are clipped to the canvas, and a
  // running transition composes the leaving and the arriving screen.
  void drawView(const Group& g, const Affine& t, double alpha) {
    std::optional<SDL_Rect> saved = clip;
    if (!narrowClip(canvasPixels()) || (g.clipOrigin && !clipToWindow(g, t))) {
      restoreClip(saved);
      return;
    }
    bool composing = transition.from && transition.to && transition.kind != Transition::None;
    for (const auto& child : g.children()) {
      const Node* c = child.get();
      if (composing && c == transition.from) continue;  // drawn with the arriving screen
      if (composing && c == transition.to) drawTransition(t, alpha);
      else drawNode(*c, t, alpha);
    }
    restoreClip(saved);
  }

  void drawTransition(const Affine& t, double alpha) {
    const Group& from = *transition.from;
    const Group& to = *transition.to;
    double p = std::clamp(transition.progress, 0.0, 1.0);
    switch (transition.kind) {
      case Transition::None:
        drawNode(to, t, alpha);
        return;
      case Transition::CrossFade:
        crossFade(from, to, t, alpha, p);
        return;
      case Transition::Fade: {
        // Through black: the old screen darkens in the first half, the new
        // one brightens in the second.
        bool first = p < 0.5;
        drawNode(first ? from : to, t, alpha);
        SDL_Rect c = canvasPixels();
        fill(Affine::translate(c.x, c.y), c.w, c.h, Color{0, 0, 0, 1}, first ? p * 2 : (1 - p) * 2);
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
    if (targets[0] && targets[1] && targets[0]->width == w && targets[0]->height == h) return true;
    if (targetsFailed) return false;
    for (auto& target : targets) target = painter->makeTarget(w, h);
    if (targets[0] && targets[1]) return true;
    targetsFailed = true;  // this painter has no offscreen pictures; not retried every frame
    return false;
  }

  // Draws one screen into a canvas-sized picture (on black).
  void renderInto(PaintTexture& target, const Group& screen, const Affine& t) {
    settleClear(false);
    std::optional<SDL_Rect> saved = clip;
    clip.reset();
    painter->setTarget(&target);
    painter->clear();
    drawNode(screen, t, 1);
    painter->setTarget(nullptr);
    restoreClip(saved);
  }

  // Whole screens, blended: the old one, then the new one at alpha p.
  void crossFade(const Group& from, const Group& to, const Affine& t, double alpha, double p) {
    SDL_Rect c = canvasPixels();
    if (!ensureTargets(c.w, c.h)) {
      // Without offscreen pictures, blend object by object instead.
      drawNode(from, t, alpha);
      drawNode(to, t, alpha * p);
      return;
    }
    Affine inTarget = Affine::translate(-c.x, -c.y) * t;
    renderInto(*targets[0], from, inTarget);
    renderInto(*targets[1], to, inTarget);
    Affine place = Affine::translate(c.x, c.y);
    Tint first = tint(Color{1, 1, 1, 1}, alpha);
    paint(*targets[0], place, c.w, c.h, first, first.a == 255 ? Blend::Copy : Blend::Over);
    paint(*targets[1], place, c.w, c.h, tint(Color{1, 1, 1, 1}, alpha * p), Blend::Over);
  }
};

Renderer::Renderer(SDL_Renderer* target) : impl_(std::make_unique<Impl>(makeSdlPainter(target))) {}

Renderer::Renderer(SDL_Surface* target) {
  std::unique_ptr<Painter> painter = makeSoftPainter(target);
  SDL_Renderer* own = nullptr;
  if (!painter) {
    // A surface format of its own: let SDL's software renderer handle it.
    own = SDL_CreateSoftwareRenderer(target);
    painter = makeSdlPainter(own);
  }
  impl_ = std::make_unique<Impl>(std::move(painter));
  impl_->ownedRenderer = own;
}

Renderer::~Renderer() = default;

bool Renderer::retarget(SDL_Surface* target) { return impl_->painter->retarget(target); }

void Renderer::decodeAhead() {
  if (!impl_->decoder) impl_->decoder = std::make_unique<PictureDecoder>();
}

size_t Renderer::textureBytes() const { return impl_->textureBytes; }

bool Renderer::picturesReady(Engine& engine) {
  Impl& m = *impl_;
  if (!m.decoder) return true;
  m.engine = &engine;
  m.view = engine.scenes().view().get();
  m.decodeArrivingScreens();
  std::erase_if(m.awaited, [&](const std::string& path) { return !m.decoder->pending(path); });
  m.view = nullptr;
  m.engine = nullptr;
  return m.awaited.empty();
}

void Renderer::draw(Engine& engine, int pixelWidth, int pixelHeight) {
  Impl& m = *impl_;
  ++m.frame;
  m.engine = &engine;
  m.painter->begin();
  m.clip.reset();
  m.painter->setTarget(nullptr);
  m.clearPending = true;
  m.outputW = pixelWidth;
  m.outputH = pixelHeight;
  m.box = fitCanvas(pixelWidth, pixelHeight);
  if (m.box.scale > 0) {
    m.view = engine.scenes().view().get();
    m.transition = engine.scenes().transitionView();
    m.decodeArrivingScreens();
    Affine letterbox{m.box.scale, 0, 0, m.box.scale, m.box.offsetX, m.box.offsetY};
    // Nothing outside the canvas is drawn: the bars around it stay black,
    // whatever lies there (the side bands, the closed inventory tray).
    if (m.narrowClip(m.canvasPixels())) m.drawNode(engine.root(), letterbox, 1);
    m.clip.reset();
    m.painter->setClip(nullptr);
  }
  m.settleClear(false);  // nothing was drawn: the frame is black
  m.painter->finish();
  m.sweep();
  m.view = nullptr;
  m.transition = {};
  m.engine = nullptr;
}

bool writeScreenshot(Engine& engine, const std::string& path, int pixelWidth, int pixelHeight, std::string* error) {
  if (pixelWidth <= 0 || pixelHeight <= 0) {
    if (error) *error = "screenshot size must be positive";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
    return false;
  }
  {
    Renderer renderer(surface);
    renderer.draw(engine, pixelWidth, pixelHeight);
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok && error) *error = "cannot write " + path + ": " + IMG_GetError();
  return ok;
}

}  // namespace eng
