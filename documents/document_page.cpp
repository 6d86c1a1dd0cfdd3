#include "documents/document_page.h"

#include <string>

#include "core/patterns/scene.h"
#include "core/screens.h"
#include "core/shared.h"
#include "documents/document_table.h"
#include "engine/engine.h"

namespace documents {

namespace {

std::shared_ptr<eng::Group> build(const DocumentPage& page) {
  auto group = std::make_shared<patterns::Scene>(std::string(page.screen));
  std::string base = "Graficos/" + std::string(page.base);
  // Shrunk about its centre, which lies on the canvas's centre; it is no control.
  auto* picture = group->picture("document", patterns::pictureInLanguage(base + "e.jpg", base + "i.jpg"),
                                 {0, 0, 480, 320});
  picture->xScale = picture->yScale = page.scale;

  auto* close = group->picture("close", "Graficos/Bcerrar.png", {417, 10, 58, 58});
  patterns::Scene::onTapClaiming(close, [] {
    game::playClick();
    eng::engine().scenes().closePopup();
  });
  return group;
}

}  // namespace

void registerDocuments(eng::Engine& engine) {
  for (const DocumentPage& page : documentPages())
    game::addScreen(engine, std::string(page.screen), game::Records::Nothing, [&page] { return build(page); });
}

void abrirdocumento(eng::Sound sound, std::string_view page) {
  auto& engine = eng::engine();
  engine.audio().play(sound);
  engine.scenes().openPopup(std::string(page));
}

}  // namespace documents
