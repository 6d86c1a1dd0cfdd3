#pragma once

// The document page: the document's picture, scaled about the canvas's
// centre so a band of the scene shows around it, and a close button over
// its top-right corner. It is opened as a pop-up over the scene, built
// afresh in the current language each time, and only its close button
// closes it; the scene beneath stays exactly as it was.

#include <string_view>

#include "engine/audio/audio.h"

namespace eng {
class Engine;
}

namespace documents {

// Registers the 35 pages of the table.
void registerDocuments(eng::Engine& engine);

// What a scene's document hotspot does: plays the scene's own copy of the
// page's sound, then opens the page over the current screen. It closes no
// tray and writes no field.
void openDocument(eng::Sound sound, std::string_view page);

}  // namespace documents
