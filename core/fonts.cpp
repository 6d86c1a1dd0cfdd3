/*
 * Ties the text and label faces to their font files.
 */
#include "core/fonts.h"

#include "engine/fonts.h"

namespace game {

void registerGameFonts() {
  eng::registerFont(kTextFace, kTextFontFile);
  eng::registerFont(kLabelFace, kLabelFontFile);
}

}  // namespace game
