#pragma once

// The game's two font faces, named in one place.

namespace game {

// The text font: banners, remarks, notebook labels (`fuente`).
inline constexpr const char* kTextFace = "texto";
// The condensed label font: the item labels and the hint pages.
inline constexpr const char* kLabelFace = "etiquetas";

// The files of the two faces on a Debian system.
inline constexpr const char* kTextFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kLabelFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";

// Tells the engine's font registry which file each face is drawn from.
void registerGameFonts();

}  // namespace game
