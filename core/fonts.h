#pragma once

// The game's two font faces, named in one place.

namespace game {

// The text font: banners, remarks, notebook labels (`fuente`).
inline constexpr const char* kTextFace = "texto";
// The condensed label font: the item labels and the hint pages.
inline constexpr const char* kLabelFace = "etiquetas";

// The files of the two faces on a Debian system. The text font is condensed
// too: the longest banner lines (18 points, English) must fit in 480 points.
inline constexpr const char* kTextFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
inline constexpr const char* kLabelFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";

// Tells the engine's font registry which file each face is drawn from.
void registerGameFonts();

}  // namespace game
