/*
 * Draws each named scene of the game headless at thumbnail size and tiles the pictures into one
 * labelled PNG per language. The public entry opens a font shared by both runs, then calls
 * writeSheet for Spanish and for English. Each run starts its own app, steps it through the scene
 * names, and copies one reused thumbnail surface into the sheet. Console lines about pictures turn
 * into errors and a nonzero result.
 */
#include "tools/manor-script/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <ostream>
#include <vector>

#include "app/startup.h"
#include "engine/engine.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/renderer.h"

namespace script {

namespace {

constexpr int kThumbW = 240, kThumbH = 160;  // half the canvas
constexpr int kLabelH = 20;
constexpr int kColumns = 10;
constexpr int kGap = 6;
// Long enough for a screen's entry (slides, fades, a banner coming in),
// short enough that an act card has not moved on by itself.
constexpr double kSettleMs = 1200;

// rfind with position 0 can match only at the start, so a line that merely mentions these words
// further on does not count.
bool isDrawingProblem(const std::string& line) {
  return line.rfind("missing picture ", 0) == 0 || line.rfind("unreadable picture ", 0) == 0 ||
         line.rfind("refused picture ", 0) == 0;
}

// Returns 1 if the sheet cannot be made or saved, or if a drawing problem was logged; in that last
// case the PNG is still written. `options` is a copy, so the changes below stay within this run.
int writeSheet(const std::string& path, const std::string& language, eng::HeadlessOptions options, TTF_Font* font,
               std::ostream& err) {
  options.deviceLanguage = language;
  options.saveDir.clear();  // a new game in a folder of its own
  options.scale = 1;
  options.echoConsole = false;
  eng::HeadlessApp app(options, manorStart);
  app.wait(500);
  auto& scenes = app.engine().scenes();
  const std::vector<std::string> names = scenes.names();
  // Rounds up, so a part-filled last row gets its space: 23 names give (23 + 9) / 10 = 3 rows.
  int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  int cellW = kThumbW + kGap, cellH = kThumbH + kLabelH + kGap;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, kColumns * cellW + kGap, rows * cellH + kGap, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* thumb = SDL_CreateRGBSurfaceWithFormat(0, kThumbW, kThumbH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet || !thumb) {
    err << "cannot make the sheet: " << SDL_GetError() << "\n";
    SDL_FreeSurface(thumb);  // either may have been made
    SDL_FreeSurface(sheet);
    return 1;
  }
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 40));
  int problems = 0;
  // Lines logged during startup are skipped, as they belong to no screen in the loop.
  size_t consoleSeen = app.engine().consoleLines().size();
  for (size_t i = 0; i < names.size(); ++i) {
    scenes.closePopup();
    scenes.change(names[i], eng::Transition::None);
    app.wait(kSettleMs);
    SDL_FillRect(thumb, nullptr, SDL_MapRGB(thumb->format, 0, 0, 0));
    {
      eng::Renderer renderer(thumb);
      renderer.draw(app.engine(), kThumbW, kThumbH);
    }
    // consoleSeen carries over between screens, so a line is reported once, under the screen being
    // shown when it turned up.
    const auto& console = app.engine().consoleLines();
    for (; consoleSeen < console.size(); ++consoleSeen)
      if (isDrawingProblem(console[consoleSeen])) {
        err << language << " " << names[i] << ": " << console[consoleSeen] << "\n";
        ++problems;
      }
    // For i = 13: column 3, row 1, so x = 6 + 3 * 246 = 744 and y = 6 + 186 = 192.
    int x = kGap + static_cast<int>(i % kColumns) * cellW, y = kGap + static_cast<int>(i / kColumns) * cellH;
    SDL_Rect at{x, y, kThumbW, kThumbH};
    SDL_BlitSurface(thumb, nullptr, sheet, &at);
    // The name asked for, and the one shown when the screen moved on by itself.
    std::string label = names[i];
    std::string shown = scenes.popupOpen() ? scenes.popupName() : scenes.currentName();
    if (shown != names[i]) label += " -> " + shown;
    if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.c_str(), SDL_Color{255, 255, 255, 255})) {
      SDL_Rect under{x, y + kThumbH + 2, kThumbW, kLabelH};
      SDL_BlitSurface(text, nullptr, sheet, &under);
      SDL_FreeSurface(text);
    }
  }
  bool ok = IMG_SavePNG(sheet, path.c_str()) == 0;
  if (!ok) err << "cannot write " << path << ": " << IMG_GetError() << "\n";
  SDL_FreeSurface(thumb);
  SDL_FreeSurface(sheet);
  return ok && problems == 0 ? 0 : 1;
}

}  // namespace

int writeContactSheets(const std::string& folder, eng::HeadlessOptions options, std::ostream& out, std::ostream& err) {
  // The error code is not checked here; a folder that could not be made shows up when the PNG
  // fails to save.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!TTF_WasInit() && TTF_Init() != 0) {
    err << "cannot start the font library: " << TTF_GetError() << "\n";
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(eng::kFallbackFontPath, 13);
  if (!font) {
    err << "cannot open " << eng::kFallbackFontPath << ": " << TTF_GetError() << "\n";
    return 1;
  }
  int result = 0;
  for (const char* language : {"es", "en"}) {
    std::string path = folder + "/contact-" + language + ".png";
    // A failure in one language is remembered, and the other sheet is still made.
    if (writeSheet(path, language, options, font, err) != 0) result = 1;
    out << path << "\n";
  }
  TTF_CloseFont(font);
  return result;
}

}  // namespace script
