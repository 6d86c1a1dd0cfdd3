// Drawing the stage: where the canvas lands, which picture file is drawn,
// placeholders for missing pictures, transforms, alpha, clipping, text,
// transitions and screenshots. Pixels are read back from SDL's software
// renderer; picture fixtures are written into a temporary folder.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/particles/particles.h"
#include "engine/picture_header.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/picture_decoder.h"
#include "engine/sdl/renderer.h"
#include "tests/unit/engine_fixture.h"

using namespace eng;
using testing_support::makeEngine;

namespace {

struct Rgb {
  int r, g, b;
};

// The two ways the stage is drawn in software: straight into a surface's
// pixels (screenshots, headless) and through SDL's renderer API (the window's
// path, here on SDL's software renderer).
enum class Painter { Pixels, SdlRenderer };

// A frame drawn one of those ways, whose pixels the test reads.
class Frame {
 public:
  Frame(int w, int h, Painter painter = Painter::Pixels)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (painter == Painter::SdlRenderer) {
      sdl_ = SDL_CreateSoftwareRenderer(surface_);
      renderer_ = std::make_unique<Renderer>(sdl_);
    } else {
      renderer_ = std::make_unique<Renderer>(surface_);
    }
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  void draw(Engine& e) { renderer_->draw(e, surface_->w, surface_->h); }
  Renderer& renderer() { return *renderer_; }
  // Covers the whole target with one colour, as a frame before might have.
  void paintOver(Rgb c) { SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, c.r, c.g, c.b)); }
  Rgb at(double x, double y) const {
    int px = static_cast<int>(x), py = static_cast<int>(y);
    if (px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) {
      ADD_FAILURE() << "sample " << x << "," << y << " lies outside the frame";
      return {-1000, -1000, -1000};
    }
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                      py * surface_->pitch);
    Uint8 r, g, b;
    SDL_GetRGB(row[px], surface_->format, &r, &g, &b);
    return {r, g, b};
  }
  // The pixel under a canvas point when the canvas is drawn at scale 2 from the top-left.
  Rgb atCanvas(Vec2 p) const { return at(p.x * 2, p.y * 2); }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

bool isBlack(Rgb c) { return c.r < 8 && c.g < 8 && c.b < 8; }
bool near(Rgb c, Rgb want, int tolerance = 3) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}
std::string str(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

struct RenderBase : ::testing::Test {
  std::filesystem::path dir;
  std::unique_ptr<Engine> e;

  void SetUp() override {
    char tmpl[] = "/tmp/render-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    std::filesystem::create_directories(dir / "Graficos");
    e = makeEngine();
    e->assets().addRoot(dir.string());
  }
  void TearDown() override {
    e.reset();
    std::filesystem::remove_all(dir);
  }

  // Writes a picture of `w` by `h` pixels; `paint` fills each pixel.
  template <class Paint>
  void picture(const std::string& file, int w, int h, Paint paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Rgb c = paint(x, y);
        SDL_Rect px{x, y, 1, 1};
        SDL_FillRect(s, &px, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
      }
    ASSERT_EQ(IMG_SavePNG(s, (dir / file).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  void solid(const std::string& file, Rgb c, int w = 8, int h = 8) {
    picture(file, w, h, [c](int, int) { return c; });
  }
  // A screen named after its one picture, which covers the canvas, shown at once.
  void showFullCanvas(const std::string& file) {
    e->scenes().add(file, [file] {
      auto g = Group::create();
      g->addImage(file, 480, 320);
      return g;
    });
    e->scenes().change(file, Transition::None);
    e->advance(16);
  }
  size_t logged(const std::string& line) const {
    const auto& lines = e->consoleLines();
    return std::count(lines.begin(), lines.end(), line);
  }
};

// Every drawing test runs on both painters.
struct Render : RenderBase, ::testing::WithParamInterface<Painter> {
  Frame makeFrame(int w = 960, int h = 640) { return Frame(w, h, GetParam()); }
};

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255};

TEST(Letterbox, FitsTheCanvasUniformlyCentredAndAtTheTop) {
  struct Case {
    int w, h;
    double scale, offsetX;
  } cases[] = {
      {960, 640, 2, 0},                                 // exact
      {480, 320, 1, 0},           {1280, 640, 2, 160},  // wide: bars left and right
      {960, 800, 2, 0},                                 // tall: the bar is below
      {1001, 640, 2, 20},                               // odd width: a whole-pixel offset
      {961, 641, 961 / 480.0, 0}, {333, 999, 333 / 480.0, 0}, {2560, 1600, 5, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Letterbox box = fitCanvas(c.w, c.h);
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
    EXPECT_DOUBLE_EQ(box.offsetX, c.offsetX);
    EXPECT_DOUBLE_EQ(box.offsetY, 0);
    EXPECT_LE(box.offsetX + kCanvasWidth * box.scale, c.w);
    EXPECT_LE(kCanvasHeight * box.scale, c.h);
  }
  EXPECT_EQ(fitCanvas(0, 640).scale, 0);
  EXPECT_EQ(fitCanvas(960, -1).scale, 0);
}

TEST_P(Render, DrawsTheX2VariantFromAContentScaleOf1_6) {
  solid("Graficos/a.png", kRed);
  solid("Graficos/ax2.png", kGreen, 16, 16);
  solid("Graficos/b.png", kBlue);  // no x2 variant: the plain one serves
  e->content().addImage("Graficos/a.png", 100, 100);
  e->content().addImage("Graficos/b.png", 100, 100)->placeAt(200, 0);
  struct Case {
    double scale;
    Rgb a;
  } cases[] = {{1, kRed}, {1.59, kRed}, {1.6, kGreen}, {2, kGreen}, {1.5, kRed}};
  Frame frame = makeFrame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    e->setContentScale(c.scale);
    frame.draw(*e);
    EXPECT_TRUE(near(frame.atCanvas({50, 50}), c.a)) << str(frame.atCanvas({50, 50}));
    EXPECT_TRUE(near(frame.atCanvas({250, 50}), kBlue));
  }
}

// A PNG's signature and header chunk saying `w` by `h`, and no pixels after.
std::string pngHeader(unsigned w, unsigned h) {
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (unsigned v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  return s + std::string("\x08\x06\0\0\0", 5);
}

TEST_P(Render, AMissingUnreadableOrHugePictureDrawsAPlaceholderAndIsLoggedOnce) {
  std::ofstream(dir / "Graficos/broken.png", std::ios::binary) << pngHeader(8, 8) << "no pixels";
  // A pack's picture declaring 20000x20000 is refused from its header, never decoded.
  std::ofstream(dir / "Graficos/huge.png", std::ios::binary) << pngHeader(20000, 20000);
  std::ofstream(dir / "Graficos/words.png") << "not a picture";
  Image* missing = e->content().addImage("Graficos/missing.png", 100, 60);
  missing->placeAt(20, 20);
  e->content().addImage("Graficos/broken.png", 100, 60)->placeAt(200, 20);
  e->content().addImage("Graficos/huge.png", 100, 60)->placeAt(20, 200);
  e->content().addImage("Graficos/words.png", 100, 60)->placeAt(200, 200);
  Frame frame = makeFrame();
  frame.draw(*e);
  frame.draw(*e);
  {
    Frame other = makeFrame(480, 320);  // a second renderer (a screenshot) logs nothing new
    other.draw(*e);
  }
  for (Vec2 p : {Vec2{22, 40}, Vec2{70, 75}, Vec2{202, 40}, Vec2{250, 75}})
    EXPECT_FALSE(isBlack(frame.atCanvas(p))) << p.x << "," << p.y;
  EXPECT_TRUE(isBlack(frame.atCanvas({130, 40})));  // between the two
  EXPECT_EQ(logged("missing picture Graficos/missing.png"), 1u);
  size_t unreadable = 0;
  for (const auto& line : e->consoleLines())
    if (line.rfind("unreadable picture Graficos/broken.png", 0) == 0) ++unreadable;
  EXPECT_EQ(unreadable, 1u);
  EXPECT_FALSE(isBlack(frame.atCanvas({70, 230})));
  EXPECT_EQ(logged("refused picture Graficos/huge.png: a picture of 20000x20000 pixels, larger than any place in "
                   "the game"),
            1u);
  EXPECT_EQ(logged("refused picture Graficos/words.png: not a PNG, JPEG, GIF or BMP picture whose size can be read"),
            1u);
  // The placeholder follows the object like the picture would.
  missing->x = 300;
  missing->y = 200;
  frame.draw(*e);
  EXPECT_FALSE(isBlack(frame.atCanvas({350, 230})));
  EXPECT_TRUE(isBlack(frame.atCanvas({70, 50})));
}

// The sizes the header check reads, from files SDL writes in each format.
TEST_F(RenderBase, PictureHeadersGiveTheirSizeWithoutDecoding) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(IMG_SavePNG(s, (dir / "a.png").c_str()), 0);
  ASSERT_EQ(IMG_SaveJPG(s, (dir / "a.jpg").c_str(), 80), 0);
  ASSERT_EQ(SDL_SaveBMP(s, (dir / "a.bmp").c_str()), 0);
  SDL_FreeSurface(s);
  for (const char* name : {"a.png", "a.jpg", "a.bmp"}) {
    auto size = readPictureSize((dir / name).string());
    ASSERT_TRUE(size) << name;
    EXPECT_EQ(size->width, 37) << name;
    EXPECT_EQ(size->height, 23) << name;
    EXPECT_EQ(pictureRefusal((dir / name).string()), "") << name;
  }
  // A JPEG whose frame comes after a long block of other data, as an EXIF block does.
  std::ifstream in(dir / "a.jpg", std::ios::binary);
  std::string jpg((std::istreambuf_iterator<char>(in)), {});
  std::string block = "\xff\xe1" + std::string("\xff\xf0", 2) + std::string(0xfff0 - 2, 'x');
  std::ofstream(dir / "b.jpg", std::ios::binary) << jpg.substr(0, 2) << block << jpg.substr(2);
  auto size = readPictureSize((dir / "b.jpg").string());
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 37);
  // A cut-off JPEG and a missing file give nothing.
  std::ofstream(dir / "c.jpg", std::ios::binary) << jpg.substr(0, 6);
  EXPECT_FALSE(readPictureSize((dir / "c.jpg").string()));
  EXPECT_FALSE(readPictureSize((dir / "none.png").string()));
}

std::string le16(unsigned v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }

// A GIF with a `screenW` by `screenH` logical screen, a two-colour table
// (red, black) and `body` after it: frames and extensions.
std::string gif(unsigned screenW, unsigned screenH, const std::string& body) {
  return "GIF89a" + le16(screenW) + le16(screenH) + std::string("\x80\0\0", 3) + std::string("\xff\0\0\0\0\0", 6) +
         body + ";";
}
// An image descriptor at 0,0 and the shortest image data there is: a clear
// code, colour 0 (red) and the end code.
std::string gifFrame(unsigned w, unsigned h) {
  return "," + le16(0) + le16(0) + le16(w) + le16(h) + std::string("\0\x02\x02\x44\x01\0", 6);
}
// A frame's timing extension and a comment in two sub-blocks, as an editor writes them.
const std::string kGifExtensions = std::string("\x21\xf9\x04\0\x0a\0\0\0", 8) + std::string("\x21\xfe\x03" "abc\x02" "de\0", 10);

// A GIF's frames declare their own sizes, which its decoder allocates
// whatever the logical screen says: the largest frame is read past any
// extensions and image data, and a file cut off anywhere gives what was read.
TEST_F(RenderBase, AGifsFramesAreMeasuredPastItsExtensionsAndData) {
  struct Case {
    const char* what;
    std::string bytes;
    long long frameW, frameH;
    bool refused;
  } cases[] = {
      {"one frame the size of its screen", gif(16, 16, gifFrame(16, 16)), 16, 16, false},
      {"a frame far beyond its screen", gif(16, 16, gifFrame(20000, 20000)), 20000, 20000, true},
      {"the large frame after extensions", gif(16, 16, kGifExtensions + gifFrame(3, 3) + kGifExtensions +
                                                           gifFrame(30, 5000)), 30, 5000, true},
      {"a frame with its own colour table",
       gif(16, 16, "," + le16(0) + le16(0) + le16(8) + le16(8) + std::string("\x80\0\0\0\xff\xff\xff", 7) +
                       std::string("\x02\x02\x44\x01\0", 5) + gifFrame(5000, 2)), 5000, 8, true},
      {"no frame at all", gif(16, 16, kGifExtensions), 0, 0, false},
      {"cut off inside a comment", gif(16, 16, gifFrame(9, 9) + kGifExtensions).substr(0, 47), 9, 9, false},
      {"cut off inside a descriptor", gif(16, 16, gifFrame(9000, 9000)).substr(0, 24), 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir / "a.gif", std::ios::binary | std::ios::trunc) << c.bytes;
    auto size = readPictureSize((dir / "a.gif").string());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 16);
    EXPECT_EQ(size->frameWidth, c.frameW);
    EXPECT_EQ(size->frameHeight, c.frameH);
    EXPECT_EQ(pictureRefusal((dir / "a.gif").string()).empty(), !c.refused);
  }
}

TEST_P(Render, AGifWithAFrameLargerThanItsHeaderIsRefusedAndOrdinaryOnesDraw) {
  std::ofstream(dir / "Graficos/tall.gif", std::ios::binary) << gif(16, 16, gifFrame(20000, 20000));
  std::ofstream(dir / "Graficos/small.gif", std::ios::binary) << gif(1, 1, kGifExtensions + gifFrame(1, 1));
  solid("Graficos/small.png", kBlue);
  e->content().addImage("Graficos/tall.gif", 100, 60)->placeAt(20, 20);
  e->content().addImage("Graficos/small.gif", 100, 60)->placeAt(200, 20);
  e->content().addImage("Graficos/small.png", 100, 60)->placeAt(20, 200);
  Frame frame = makeFrame();
  frame.draw(*e);
  EXPECT_EQ(logged("refused picture Graficos/tall.gif: a picture of 16x16 pixels with a frame of 20000x20000, "
                   "larger than any place in the game"),
            1u);
  Rgb placeholder = frame.atCanvas({70, 50});
  EXPECT_FALSE(isBlack(placeholder));
  EXPECT_FALSE(near(placeholder, kRed, 40)) << str(placeholder);
  EXPECT_TRUE(near(frame.atCanvas({250, 50}), kRed)) << str(frame.atCanvas({250, 50}));
  EXPECT_TRUE(near(frame.atCanvas({70, 230}), kBlue)) << str(frame.atCanvas({70, 230}));
  for (const auto& line : e->consoleLines()) EXPECT_EQ(line.find("small"), std::string::npos) << line;
}

TEST_P(Render, TurnedAndMirroredPicturesLandWhereTheTransformSays) {
  // Left half red, right half blue: tells every turn and mirror apart.
  picture("Graficos/half.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
  e->setContentScale(1);
  Group* holder = e->content().addGroup();
  holder->placeAt(30, 10);  // the parent's transform counts too
  Image* img = holder->addImage("Graficos/half.png", 80, 40);
  img->anchor = {0.5, 0.5};
  img->placeAt(160, 120);
  struct Case {
    double rotation, xs, ys;
    Vec2 pivot;
  } cases[] = {
      {0, 1, 1, {0.5, 0.5}},   {90, 1, 1, {0.5, 0.5}}, {180, 1, 1, {0.5, 0.5}}, {-90, 1, 1, {0.5, 0.5}},
      {45, 1, 1, {0.5, 0.5}},  {0, -1, 1, {0.5, 0.5}}, {0, 1, -1, {0.5, 0.5}},  {30, -1, 1, {0.5, 0.5}},
      {720, 1, 1, {0.5, 0.5}}, {90, 2, 0.5, {0, 0}},   {135, -1, -1, {0, 1}},   {60, 1.5, 1, {1, 0}},
  };
  Frame frame = makeFrame();
  for (const auto& c : cases) {
    SCOPED_TRACE("rotation " + std::to_string(c.rotation) + " scale " + std::to_string(c.xs) + "," +
                 std::to_string(c.ys));
    img->rotation = c.rotation;
    img->xScale = c.xs;
    img->yScale = c.ys;
    img->pivot = c.pivot;
    frame.draw(*e);
    Affine t = img->worldTransform();
    EXPECT_TRUE(near(frame.atCanvas(t.apply({15, 20})), kRed, 40)) << str(frame.atCanvas(t.apply({15, 20})));
    EXPECT_TRUE(near(frame.atCanvas(t.apply({65, 20})), kBlue, 40)) << str(frame.atCanvas(t.apply({65, 20})));
    EXPECT_TRUE(isBlack(frame.atCanvas(t.apply({-12, 20}))));
    EXPECT_TRUE(isBlack(frame.atCanvas(t.apply({92, 20}))));
  }
  // Squashed to a line (or nearly): nothing shows, nothing breaks.
  img->rotation = 30;
  for (double squash : {0.0, 1e-30}) {
    img->xScale = squash;
    frame.draw(*e);
    EXPECT_TRUE(isBlack(frame.atCanvas({190, 130})));
  }
}

// Lines one texel wide, every fifth column and row, drawn shrunk as a
// document page is at scale 1 (and an x2 picture at a content scale of 1.8):
// every line still shows, in either axis, and the gaps between stay dark.
TEST_P(Render, LinesOneTexelWideAllShowInAShrunkPicture) {
  constexpr int kStep = 5, kPhase = 4;
  auto grid = [](int x, int y) { return x % kStep == kPhase || y % kStep == kPhase ? kWhite : Rgb{0, 0, 0}; };
  picture("Graficos/grid.png", 40, 40, grid);
  picture("Graficos/gridx2.png", 80, 80, grid);
  Image* img = e->content().addImage("Graficos/grid.png", 40, 40);
  img->placeAt(10, 10);
  struct Case {
    double content, xs, ys;
  } cases[] = {{1, 0.9, 1}, {1, 1, 0.9}, {1, 0.85, 0.85}, {1.8, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("content scale " + std::to_string(c.content) + " scale " + std::to_string(c.xs) + "," +
                 std::to_string(c.ys));
    e->setContentScale(c.content);
    img->xScale = c.xs;
    img->yScale = c.ys;
    Frame frame = makeFrame(static_cast<int>(std::lround(480 * c.content)),
                            static_cast<int>(std::lround(320 * c.content)));
    frame.draw(*e);
    int texels = c.content >= 1.6 ? 80 : 40;
    // The pixel where a point of the picture, in texels, lands.
    Affine t = img->worldTransform();
    auto pixel = [&](double u, double v) {
      Vec2 p = t.apply({u * 40 / texels, v * 40 / texels});
      return Vec2{p.x * c.content, p.y * c.content};
    };
    for (int axis : {0, 1}) {
      // Along a row (or column) of pixels through the middle of a gap between the other axis's lines.
      double across = kPhase + 3;
      auto red = [&](double along) {
        Vec2 p = axis == 0 ? pixel(along, across) : pixel(across, along);
        return frame.at(p.x, p.y).r;
      };
      double texelsPerPixel = texels / (40 * c.content * (axis == 0 ? c.xs : c.ys));
      for (int line = kPhase; line < texels; line += kStep) {
        double centre = line + 0.5;
        EXPECT_GE(std::max({red(centre - texelsPerPixel), red(centre), red(centre + texelsPerPixel)}), 80)
            << (axis ? "row " : "column ") << line;
        if (line + kStep < texels) {
          EXPECT_LE(red(line + 3), 40) << "the gap after " << line;
        }
      }
    }
  }
}

// Enlarged four times, a picture's red and blue halves meet where the
// texels do: the pixel either side of the edge is mostly its own half's
// colour, by the same share on both sides.
TEST_P(Render, AnEnlargedPicturesEdgeStaysBetweenItsTexels) {
  picture("Graficos/sides.png", 8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
  picture("Graficos/bands.png", 8, 8, [](int, int y) { return y < 4 ? kRed : kBlue; });
  e->setContentScale(1);
  Frame frame = makeFrame(480, 320);
  for (bool across : {true, false}) {
    SCOPED_TRACE(across ? "sides" : "bands");
    e->content().clear();
    Image* img = e->content().addImage(across ? "Graficos/sides.png" : "Graficos/bands.png", 8, 8);
    img->placeAt(100, 100);
    img->xScale = img->yScale = 4;
    frame.draw(*e);
    // The centres of the pixels either side of the edge, an eighth of a texel from it.
    Affine t = img->worldTransform();
    Vec2 before = t.apply(across ? Vec2{3.875, 2} : Vec2{2, 3.875});
    Vec2 after = t.apply(across ? Vec2{4.125, 2} : Vec2{2, 4.125});
    Rgb a = frame.at(before.x, before.y), b = frame.at(after.x, after.y);
    EXPECT_GT(a.r, a.b + 40) << str(a);
    EXPECT_GT(b.b, b.r + 40) << str(b);
    EXPECT_NEAR(a.r, b.b, 3) << str(a) << " " << str(b);
  }
}

TEST_P(Render, AGroupsAlphaMultipliesIntoItsChildren) {
  Group* outer = e->content().addGroup();
  Group* inner = outer->addGroup();
  Rect* r = inner->addRect(100, 100, Color{1, 1, 1, 1});
  struct Case {
    double outer, inner, own;
    int expected;
  } cases[] = {{1, 1, 1, 255}, {0.5, 1, 1, 128}, {0.5, 0.5, 1, 64}, {1, 0.5, 0.5, 64}, {0, 1, 1, 0}, {1, 1, 0.25, 64}};
  Frame frame = makeFrame();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.outer) + " " + std::to_string(c.inner) + " " + std::to_string(c.own));
    outer->alpha = c.outer;
    inner->alpha = c.inner;
    r->alpha = c.own;
    frame.draw(*e);
    EXPECT_NEAR(frame.atCanvas({50, 50}).g, c.expected, 2);
  }
  // Visibility hides whatever the alpha.
  inner->alpha = outer->alpha = r->alpha = 1;
  inner->visible = false;
  frame.draw(*e);
  EXPECT_TRUE(isBlack(frame.atCanvas({50, 50})));
}

TEST_P(Render, AClippingGroupDrawsOnlyInsideItsWindow) {
  Group* view = e->content().addGroup();
  view->placeAt(100, 50);
  view->clipOrigin = Vec2{10, 10};
  view->clipSize = {50, 40};
  view->addRect(200, 200, Color{1, 0, 0, 1})->placeAt(-20, -20);
  Group* nested = view->addGroup();
  nested->clipOrigin = Vec2{30, 0};  // narrows the outer window to x 40..60
  nested->clipSize = {100, 100};
  nested->addRect(200, 200, Color{0, 0, 1, 1})->placeAt(-20, -20);
  Frame frame = makeFrame();
  frame.draw(*e);
  struct Case {
    Vec2 p;
    Rgb c;
  } cases[] = {
      {{115, 70}, kRed},      {{155, 70}, kBlue},      {{105, 70}, {0, 0, 0}}, {{170, 70}, {0, 0, 0}},
      {{130, 55}, {0, 0, 0}}, {{130, 105}, {0, 0, 0}}, {{158, 98}, kBlue},     {{111, 61}, kRed},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(near(frame.atCanvas(c.p), c.c)) << c.p.x << "," << c.p.y << " " << str(frame.atCanvas(c.p));
}

TEST_P(Render, NothingIsDrawnOutsideTheCanvas) {
  e->content().insert(e->scenes().view());
  e->scenes().add("S", [] {
    auto g = Group::create();
    g->addRect(600, 400, Color{1, 0, 0, 1})->placeAt(-60, -40);
    return g;
  });
  e->scenes().change("S", Transition::None);
  e->advance(16);
  // Stage objects that reach into the bars (a side band, a closed tray below).
  e->content().addRect(100, 50, Color{0, 0, 1, 1})->placeAt(-60, 100);
  e->content().addRect(100, 60, Color{0, 0, 1, 1})->placeAt(200, 300);
  Frame wide = makeFrame(1280, 640);  // canvas at x 160..1120
  wide.draw(*e);
  EXPECT_TRUE(near(wide.at(161, 1), kRed));
  EXPECT_TRUE(near(wide.at(1119, 639), kRed));
  EXPECT_TRUE(isBlack(wide.at(150, 20)));   // left bar
  EXPECT_TRUE(isBlack(wide.at(1130, 20)));  // right bar
  EXPECT_TRUE(isBlack(wide.at(160 - 100, 250)));
  EXPECT_TRUE(near(wide.at(160 + 60, 250), kBlue));  // its part inside the canvas
  Frame tall = makeFrame(960, 800);                  // canvas at y 0..640
  tall.draw(*e);
  EXPECT_TRUE(near(tall.at(480, 639), kBlue));
  EXPECT_TRUE(near(tall.at(300, 639), kRed));
  EXPECT_TRUE(isBlack(tall.at(480, 641)));  // the bar below
  EXPECT_TRUE(isBlack(tall.at(300, 641)));
}

TEST_P(Render, AFullCanvasPictureFirstLeavesNothingOfTheFrameBefore) {
  solid("Graficos/bg.png", kGreen, 480, 320);
  solid("Graficos/bgx2.png", kRed, 960, 640);   // drawn texel for texel at scale 2
  solid("Graficos/wide.png", kBlue, 240, 160);  // scaled up to cover the canvas
  e->content().insert(e->scenes().view());
  for (const char* file : {"Graficos/bg.png", "Graficos/wide.png"}) {
    showFullCanvas(file);
    Rgb want = std::string(file) == "Graficos/bg.png" ? kRed : kBlue;
    for (int width : {960, 1280}) {  // no bars, then bars left and right
      Frame f = makeFrame(width, 640);
      int left = (width - 960) / 2;
      for (int i = 0; i < 2; ++i) {
        f.paintOver(kWhite);
        f.draw(*e);
        EXPECT_TRUE(near(f.at(left, 0), want)) << file << " " << width;
        EXPECT_TRUE(near(f.at(left + 959, 639), want)) << file << " " << width;
        if (left > 0) {
          EXPECT_TRUE(isBlack(f.at(0, 0))) << file << " " << str(f.at(0, 0));
          EXPECT_TRUE(isBlack(f.at(width - 1, 639))) << file;
        }
      }
    }
  }
}

TEST_P(Render, DecodingAheadDrawsTheSamePicturesAndPlaceholders) {
  solid("Graficos/a.png", kRed, 100, 100);
  solid("Graficos/b.png", kBlue, 100, 100);
  e->content().insert(e->scenes().view());
  e->scenes().add("S", [] {
    auto g = Group::create();
    g->addImage("Graficos/a.png", 100, 100);
    g->addImage("Graficos/missing.png", 50, 50)->placeAt(200, 0);
    Image* later = g->addImage("Graficos/b.png", 100, 100);
    later->placeAt(300, 0);
    later->visible = false;
    return g;
  });
  Frame ahead = makeFrame();
  ahead.renderer().decodeAhead();
  EXPECT_TRUE(ahead.renderer().picturesReady(*e));  // nothing arrived yet
  e->scenes().change("S", Transition::CrossFade);
  e->advance(16);
  for (int i = 0; i < 2000 && !ahead.renderer().picturesReady(*e); ++i) SDL_Delay(1);
  EXPECT_TRUE(ahead.renderer().picturesReady(*e));
  e->advance(1000);
  ahead.draw(*e);
  Frame plain = makeFrame();
  plain.draw(*e);
  for (Vec2 p : {Vec2{50, 50}, Vec2{225, 25}, Vec2{350, 50}, Vec2{450, 250}}) {
    EXPECT_TRUE(near(ahead.atCanvas(p), plain.atCanvas(p))) << p.x << "," << p.y << " " << str(ahead.atCanvas(p));
  }
  EXPECT_TRUE(near(ahead.atCanvas({50, 50}), kRed));
  EXPECT_EQ(logged("missing picture Graficos/missing.png"), 1u);
}

// A picture named ahead by the screen before is taken from the engine by a
// renderer that decodes ahead, and left there (only the latest few kept,
// each once) by one that does not.
TEST_P(Render, PicturesNamedAheadGoToTheWorkersOfARendererThatDecodesAhead) {
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}) e->pictureSoon("Graficos/p" + std::to_string(i) + ".png");
  e->content().insert(e->scenes().view());
  Frame plain = makeFrame();
  plain.draw(*e);
  std::vector<std::string> kept = e->takePicturesSoon();
  ASSERT_EQ(kept.size(), Engine::kMostPicturesSoon);
  EXPECT_EQ(kept.front(), "Graficos/p1.png");
  EXPECT_EQ(kept.back(), "Graficos/p8.png");
  e->pictureSoon("Graficos/p0.png");
  Frame ahead = makeFrame();
  ahead.renderer().decodeAhead();
  ahead.draw(*e);
  EXPECT_TRUE(e->takePicturesSoon().empty());
}

// What a worker decoded is what is taken, whatever became of the file since.
TEST_F(RenderBase, APictureDecodedAheadIsTakenAsTheWorkerReadIt) {
  solid("Graficos/a.png", kRed, 40, 30);
  std::string path = (dir / "Graficos/a.png").string();
  PictureDecoder decoder;
  decoder.ask(path);
  for (int i = 0; i < 5000 && decoder.pending(path); ++i) SDL_Delay(1);
  ASSERT_FALSE(decoder.pending(path));
  solid("Graficos/a.png", kBlue, 40, 30);
  DecodedPicture p = decoder.take(path);
  ASSERT_NE(p.surface, nullptr) << p.error;
  EXPECT_TRUE(p.opaque);
  Uint8 r, g, b;
  SDL_GetRGB(static_cast<const Uint32*>(p.surface->pixels)[0], p.surface->format, &r, &g, &b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(b, 0);
  SDL_FreeSurface(p.surface);
  // Taken once: the next take reads the file as it is now.
  p = decoder.take(path);
  ASSERT_NE(p.surface, nullptr);
  SDL_GetRGB(static_cast<const Uint32*>(p.surface->pixels)[0], p.surface->format, &r, &g, &b);
  EXPECT_EQ(b, 255);
  SDL_FreeSurface(p.surface);
}

TEST_P(Render, TexturesHeldStayWithinTheirBudget) {
  // Six 16 MB pictures, one screen each: the least recently drawn go.
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(big, nullptr, SDL_MapRGBA(big->format, 0, 0, 255, 255));
  for (int i = 0; i < 6; ++i)
    ASSERT_EQ(IMG_SavePNG(big, (dir / ("Graficos/big" + std::to_string(i) + ".png")).c_str()), 0);
  SDL_FreeSurface(big);
  e->setContentScale(1);
  e->content().insert(e->scenes().view());
  Frame f = makeFrame(480, 320);
  for (int i = 0; i < 6; ++i) {
    std::string file = "Graficos/big" + std::to_string(i) + ".png";
    showFullCanvas(file);
    f.draw(*e);
    EXPECT_TRUE(near(f.at(10, 10), kBlue)) << i;
    EXPECT_LE(f.renderer().textureBytes(), size_t{64} << 20) << i;
  }
  EXPECT_GE(f.renderer().textureBytes(), size_t{16} << 20);  // what is on screen stays
}

TEST_P(Render, TextIsCentredOnItsPlaceOrLeftAlignedInItsBox) {
  useTtfMetrics();
  struct Restore {
    ~Restore() { setTextMetrics(nullptr); }
  } restore;
  Text* line = e->content().add<Text>("Centred", Font{"body", 20}, Color{0, 1, 0, 1});
  line->placeAt(240, 60);
  Text* box = e->content().add<Text>("left aligned words that wrap over lines", Font{"body", 16}, Color{1, 1, 1, 0.5},
                                     150);
  box->anchor = {0, 0};
  box->placeAt(20, 150);
  ASSERT_GE(box->lines().size(), 2u);
  Frame frame = makeFrame();
  frame.draw(*e);
  // The ink's horizontal middle is the line's place; it is green.
  int left = 960, right = -1;
  for (int x = 0; x < 960; ++x)
    for (int y = 80; y < 160; ++y)
      if (!isBlack(frame.at(x, y))) {
        EXPECT_EQ(frame.at(x, y).r, 0);
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GT(right, left);
  EXPECT_NEAR((left + right) / 2.0, 480, 4);
  // Every wrapped line starts at the box's left edge, in half-bright white.
  int brightest = 0;
  for (size_t i = 0; i < box->lines().size(); ++i) {
    int y0 = static_cast<int>((150 + i * box->lineHeight()) * 2), y1 = static_cast<int>(y0 + box->lineHeight() * 2);
    int first = -1;
    for (int x = 0; x < 400 && first < 0; ++x)
      for (int y = y0; y < y1; ++y)
        if (!isBlack(frame.at(x, y))) {
          first = x;
          break;
        }
    for (int x = 40; x < 340; ++x)
      for (int y = y0; y < y1; ++y) brightest = std::max(brightest, frame.at(x, y).g);
    EXPECT_NEAR(first, 40, 4) << "line " << i;
  }
  EXPECT_NEAR(brightest, 128, 6);
  // With centred lines, each line's ink is centred in the box (20..170), the
  // short last one too.
  box->centredLines = true;
  frame.draw(*e);
  for (size_t i = 0; i < box->lines().size(); ++i) {
    int y0 = static_cast<int>((150 + i * box->lineHeight()) * 2), y1 = static_cast<int>(y0 + box->lineHeight() * 2);
    int first = -1, last = -1;
    for (int x = 0; x < 400; ++x)
      for (int y = y0; y < y1; ++y)
        if (!isBlack(frame.at(x, y))) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    ASSERT_GE(first, 0) << "line " << i;
    EXPECT_NEAR((first + last) / 2.0, 190, 4) << "line " << i;
  }
  // An empty text draws nothing.
  line->setText("");
  box->setText("");
  frame.draw(*e);
  for (int x = 0; x < 960; x += 3)
    for (int y = 0; y < 640; y += 3) ASSERT_TRUE(isBlack(frame.at(x, y)));
}

TEST(FontMetrics, MeasuresBlanksUtf8AndUnknownFaces) {
  TextMetrics& m = ttfMetrics();
  Font f{"no such face", 20};
  Font dejavu{"dejavu", 20};
  registerFont("dejavu", kFallbackFontPath);
  EXPECT_GT(m.lineWidth(f, "ab  "), m.lineWidth(f, "ab"));
  EXPECT_GT(m.lineWidth(f, "  ab"), m.lineWidth(f, "ab"));
  EXPECT_GT(m.lineWidth(f, "a  b"), m.lineWidth(f, "a b"));
  EXPECT_GT(m.lineWidth(f, "ñ"), 0);
  EXPECT_EQ(m.lineWidth(f, ""), 0);
  EXPECT_DOUBLE_EQ(m.lineWidth(f, "Llave"), m.lineWidth(dejavu, "Llave"));  // the fallback face
  EXPECT_NEAR(m.lineWidth(Font{"x", 40}, "Llave"), 2 * m.lineWidth(f, "Llave"), 2);
  EXPECT_GT(m.lineHeight(f), 20);
  EXPECT_LT(m.lineHeight(f), 30);
  registerFont("mono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
  EXPECT_NE(m.lineWidth(Font{"mono", 20}, "iiii"), m.lineWidth(f, "iiii"));
}

struct TransitionRender : Render {
  void SetUp() override {
    Render::SetUp();
    e->content().insert(e->scenes().view());
    for (auto [name, color] : {std::pair{"R", Color{1, 0, 0, 1}}, std::pair{"B", Color{0, 0, 1, 1}}})
      e->scenes().add(name, [color] {
        auto g = Group::create();
        g->addRect(480, 320, color);
        // Overlapping objects tell a whole-screen blend from one object by object.
        if (color.b > 0) g->addRect(40, 40, Color{0, 1, 0, 1});
        return g;
      });
    e->scenes().change("R", Transition::None);
    e->advance(0);
  }
  // Starts a change to "B" and runs it to `progress`.
  void runTo(Transition kind, double progress) {
    e->scenes().change("B", kind);
    e->advance(0);
    ASSERT_TRUE(e->scenes().transitioning());
    e->advance(transitionMs(kind) * progress);
    ASSERT_NEAR(e->scenes().transitionView().progress, progress, 1e-9);
  }
};

TEST_P(TransitionRender, ComposeTheLeavingAndTheArrivingScreen) {
  struct Sample {
    Vec2 p;
    Rgb c;
  };
  struct Case {
    Transition kind;
    double progress;
    std::vector<Sample> samples;
  } cases[] = {
      {Transition::CrossFade, 0.5, {{{60, 60}, {128, 0, 128}}, {{470, 310}, {128, 0, 128}}, {{20, 20}, {128, 128, 0}}}},
      {Transition::CrossFade, 0.25, {{{240, 160}, {191, 0, 64}}}},
      {Transition::Fade, 0.25, {{{240, 160}, {128, 0, 0}}}},
      {Transition::Fade, 0.75, {{{240, 160}, {0, 0, 128}}}},
      {Transition::SlideFromLeft, 0.5, {{{230, 160}, kBlue}, {{250, 160}, kRed}}},
      {Transition::SlideFromRight, 0.5, {{{230, 160}, kRed}, {{250, 160}, kBlue}}},
      {Transition::SlideFromTop, 0.25, {{{240, 70}, kBlue}, {{240, 90}, kRed}}},
      {Transition::SlideFromBottom, 0.25, {{{240, 230}, kRed}, {{240, 250}, kBlue}}},
      {Transition::FlipDown, 0.5, {{{240, 150}, kBlue}, {{240, 170}, kRed}}},
  };
  Frame frame = makeFrame();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    e->scenes().change("R", Transition::None);
    e->advance(0);
    runTo(c.kind, c.progress);
    frame.draw(*e);
    for (const auto& s : c.samples)
      EXPECT_TRUE(near(frame.atCanvas(s.p), s.c, 4)) << s.p.x << "," << s.p.y << " " << str(frame.atCanvas(s.p));
    e->advance(1000);
    frame.draw(*e);
    EXPECT_TRUE(near(frame.atCanvas({240, 160}), kBlue));
  }
}

TEST_P(TransitionRender, ASlidingScreenNeverShowsInTheBars) {
  runTo(Transition::SlideFromLeft, 0.5);
  Frame frame = makeFrame(1280, 640);  // bars 160 pixels wide each side
  frame.draw(*e);
  EXPECT_TRUE(isBlack(frame.at(100, 300)));
  EXPECT_TRUE(near(frame.at(170, 300), kBlue));
  EXPECT_TRUE(near(frame.at(1110, 300), kRed));
  EXPECT_TRUE(isBlack(frame.at(1200, 300)));
}

TEST_P(Render, ParticlesDrawWithTheEmittersTransformAndBlending) {
  solid("Graficos/dot.png", {100, 0, 0}, 8, 8);
  Group* screen = e->content().addGroup();
  screen->addRect(480, 320, Color{0, 0, 100 / 255.0, 1});
  Emitter* emitter = e->particles().createEmitter(*screen, "E", 100, 100, 0, false, true);
  ParticleType type;
  type.picture = "Graficos/dot.png";
  type.width = type.height = 20;
  type.lifetime = 100000;
  type.additive = true;
  emitter->attach(type, Emission{1, 100000, 0});
  emitter->start();
  emitter->update(1);
  ASSERT_EQ(emitter->liveCount(), 1u);
  Frame frame = makeFrame();
  frame.draw(*e);
  // Additive: the particle's red adds to the blue beneath.
  EXPECT_TRUE(near(frame.atCanvas({100, 100}), {100, 0, 100}, 4)) << str(frame.atCanvas({100, 100}));
  EXPECT_TRUE(near(frame.atCanvas({115, 100}), {0, 0, 100}, 4));
  // The emitter's place and scale carry its particles.
  emitter->placeAt(300, 200);
  emitter->setScale(2);
  frame.draw(*e);
  EXPECT_TRUE(near(frame.atCanvas({315, 200}), {100, 0, 100}, 4)) << str(frame.atCanvas({315, 200}));
  EXPECT_TRUE(near(frame.atCanvas({100, 100}), {0, 0, 100}, 4));
}

TEST_F(RenderBase, AScreenshotIsAPngOfTheAskedSize) {
  e->content().addRect(480, 320, Color{0, 1, 0, 1});
  std::string path = (dir / "shot.png").string();
  std::string error;
  ASSERT_TRUE(writeScreenshot(*e, path, 320, 200, &error)) << error;
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 320);
  EXPECT_EQ(s->h, 200);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  auto pixel = [&](int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch)[x],
               rgba->format, &r, &g, &b);
    return Rgb{r, g, b};
  };
  EXPECT_TRUE(isBlack(pixel(5, 100)));  // the canvas (scale 0.625) starts at x 10
  EXPECT_TRUE(near(pixel(160, 100), kGreen));
  EXPECT_TRUE(isBlack(pixel(315, 100)));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
  EXPECT_FALSE(writeScreenshot(*e, (dir / "no/such/dir/shot.png").string(), 320, 200, &error));
  EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Painters, Render, ::testing::Values(Painter::Pixels, Painter::SdlRenderer),
                         [](const auto& info) { return info.param == Painter::Pixels ? "Pixels" : "SdlRenderer"; });
INSTANTIATE_TEST_SUITE_P(Painters, TransitionRender, ::testing::Values(Painter::Pixels, Painter::SdlRenderer),
                         [](const auto& info) { return info.param == Painter::Pixels ? "Pixels" : "SdlRenderer"; });

}  // namespace
