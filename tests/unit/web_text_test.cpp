// The browser build's text (stb_truetype) against the desktop's (SDL_ttf):
// a line must take the same box, so that every word of a layout sits where
// it sits on the desktop.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/web/sdl_subset/line_layout.h"

namespace {

constexpr const char* kCondensed = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";

class WebText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
};

// Remarks, captions and labels of both languages, with accents, an
// ellipsis, pairs that a kerning table would pull together and a dash.
const char* const kLines[] = {
    "Two stone lions guard the manor entrance",
    "La mansión Brisquel... Aquí está, dicen",
    "¿Qué habrá detrás de esta puerta? ñandú, pingüino",
    "AVATAR To Ty Wa",
    "1234567890 — «comillas»",
    "i",
};

// Every text of the game is set in the condensed face (the plain one only
// stands in for an unknown face; the desktop's hinting moves some of its
// advances at a few sizes, which stb does not follow).
TEST_F(WebText, LinesTakeTheDesktopsBoxAtEverySizeTheGameUses) {
  for (const char* file : {kCondensed}) {
    for (int px : {8, 10, 11, 12, 14, 16, 18, 20, 24, 30, 36, 44, 56, 73}) {
      TTF_Font* desk = TTF_OpenFont(file, px);
      eng::lines::Face* web = eng::lines::openFace(file, px);
      ASSERT_NE(desk, nullptr);
      ASSERT_NE(web, nullptr);
      EXPECT_EQ(eng::lines::lineSkip(*web), TTF_FontLineSkip(desk)) << file << " at " << px;
      EXPECT_EQ(eng::lines::faceHeight(*web), TTF_FontHeight(desk)) << file << " at " << px;
      for (const char* line : kLines) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(desk, line, &w, &h), 0);
        eng::lines::LineBox box = eng::lines::measure(*web, line);
        // The desktop hints its glyphs, which moves an advance by a pixel
        // now and then at the smallest sizes; never more than two in a line.
        EXPECT_NEAR(box.width, w, 2) << '"' << line << "\" in " << file << " at " << px;
        EXPECT_NEAR(box.height, h, 1) << '"' << line << "\" in " << file << " at " << px;
      }
      eng::lines::closeFace(web);
      TTF_CloseFont(desk);
    }
  }
}

TEST_F(WebText, CoverageFillsTheBoxAndInksOnlyWhereGlyphsAre) {
  eng::lines::Face* web = eng::lines::openFace(kCondensed, 20);
  ASSERT_NE(web, nullptr);
  eng::lines::LineBox box;
  std::vector<unsigned char> cover = eng::lines::coverage(*web, "l l", box);
  ASSERT_EQ(cover.size(), static_cast<size_t>(box.width) * box.height);
  // Inked columns on both sides of the space, none in the middle of it.
  auto columnInk = [&](int x) {
    int sum = 0;
    for (int y = 0; y < box.height; ++y) sum += cover[static_cast<size_t>(y) * box.width + x];
    return sum;
  };
  EXPECT_GT(columnInk(box.width / 5), 0);
  EXPECT_EQ(columnInk(box.width / 2), 0);
  EXPECT_GT(columnInk(box.width - 1 - box.width / 5), 0);
  eng::lines::closeFace(web);
}

// A missing file, a text file (an error page served in the font's place)
// and a font cut short are refused, not read past their end.
TEST_F(WebText, AFileThatIsNoWholeFontGivesNoFace) {
  EXPECT_EQ(eng::lines::openFace("/nonexistent/font.ttf", 12), nullptr);
  std::string dir = ::testing::TempDir();
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::string path = dir + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  };
  EXPECT_EQ(eng::lines::openFace(write("page.ttf", "<html><body>Not found</body></html>").c_str(), 12), nullptr);
  FILE* font = std::fopen(kCondensed, "rb");
  ASSERT_NE(font, nullptr);
  std::string whole(800000, '\0');
  whole.resize(std::fread(whole.data(), 1, whole.size(), font));
  std::fclose(font);
  for (size_t keep : {size_t{4}, size_t{40}, size_t{4000}, whole.size() / 2}) {
    EXPECT_EQ(eng::lines::openFace(write("cut.ttf", whole.substr(0, keep)).c_str(), 12), nullptr) << keep;
  }
  eng::lines::Face* face = eng::lines::openFace(write("whole.ttf", whole).c_str(), 12);
  EXPECT_NE(face, nullptr);
  eng::lines::closeFace(face);
}

TEST_F(WebText, AMalformedByteCountsAsOneReplacementGlyph) {
  eng::lines::Face* web = eng::lines::openFace(kCondensed, 16);
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(eng::lines::measure(*web, "a\xff" "b").width, eng::lines::measure(*web, "a\xef\xbf\xbd" "b").width);
  EXPECT_EQ(eng::lines::measure(*web, "a\xc3").width, eng::lines::measure(*web, "a\xef\xbf\xbd").width);
  eng::lines::closeFace(web);
}

}  // namespace
