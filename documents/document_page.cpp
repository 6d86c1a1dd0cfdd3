#include "documents/document_page.h"

#include <string>

#include "core/patterns/patterns.h"
#include "documents/document_table.h"
#include "engine/engine.h"

namespace documents {

namespace {

using patterns::Scene;

void documentPage(Scene& s, const DocumentPage& page) {
  std::string base = "Graficos/" + std::string(page.base);
  // Shrunk about its centre, which lies on the canvas's centre; it is no control.
  auto* picture = s.picture("document", patterns::pictureInLanguage(base + "e.jpg", base + "i.jpg"), {0, 0, 480, 320});
  picture->xScale = picture->yScale = page.scale;

  auto* close = s.picture("close", "Graficos/Bcerrar.png", {417, 10, 58, 58});
  Scene::onTapClaiming(close, [] {
    Scene::click();
    eng::engine().scenes().closePopup();
  });
}

}  // namespace

void registerDocuments(eng::Engine& engine) {
  // The table is the folder's list of screens: one page per entry.
  for (const DocumentPage& page : documentPages())
    patterns::addScreen(engine, std::string(page.screen), patterns::Form::Popup,
                        [&page](Scene& s) { documentPage(s, page); });
}

void openDocument(eng::Sound sound, std::string_view page) {
  auto& engine = eng::engine();
  engine.audio().play(sound);
  engine.scenes().openPopup(std::string(page));
}

}  // namespace documents
