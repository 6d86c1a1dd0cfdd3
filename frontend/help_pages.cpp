#include "frontend/help_pages.h"

#include <string>

#include "core/patterns/scene.h"
#include "core/screens.h"
#include "core/shared.h"
#include "engine/engine.h"

namespace frontend {

namespace {

using patterns::Scene;

struct PageButton {
  const char* name;
  double top;
  const char* target;
  eng::Transition transition;
};

struct HelpPage {
  const char* screen;
  const char* spanish;
  const char* english;
  PageButton buttons[2];
};

// The buttons are drawn in the pictures; these areas lie over them in the
// top-right corner. The page-turning area sits lower on page 2.
const HelpPage kHelpPages[] = {
    {"E00AYUDAA", "Graficos/e00helpae.jpg", "Graficos/e00helpai.jpg",
     {{"back to menu", 3, "E00MENU", eng::Transition::Fade},
      {"next page", 48, "E00AYUDAB", eng::Transition::SlideFromRight}}},
    {"E00AYUDAB", "Graficos/e00helpbe.jpg", "Graficos/e00helpbi.jpg",
     {{"back to menu", 3, "E00MENU", eng::Transition::Fade},
      {"previous page", 95, "E00AYUDAA", eng::Transition::SlideFromLeft}}},
};

// The click, then the change.
void clickTo(Scene* s, const std::string& target, eng::Transition transition) {
  if (!s->live()) return;
  game::playClick();
  s->go(target, transition, patterns::Tray::AsItWas);
}

std::shared_ptr<eng::Group> buildHelp(const HelpPage& page) {
  auto screen = std::make_shared<Scene>(page.screen);
  Scene* s = screen.get();
  s->picture("page", patterns::pictureInLanguage(page.spanish, page.english), {0, 0, 480, 320});
  for (const PageButton& b : page.buttons)
    s->hotspot(b.name, {425, b.top, 55, 40},
               [s, target = std::string(b.target), transition = b.transition] { clickTo(s, target, transition); });
  return screen;
}

// The whole picture is the credits' one control.
std::shared_ptr<eng::Group> buildCredits() {
  auto screen = std::make_shared<Scene>("E00CREDITOS");
  Scene* s = screen.get();
  auto* picture = s->picture(
      "credits", patterns::pictureInLanguage("Graficos/e00creditose.jpg", "Graficos/e00creditosi.jpg"),
      {0, 0, 480, 320});
  Scene::onTap(picture, [s] { clickTo(s, "E00MENU", eng::Transition::Fade); });
  return screen;
}

}  // namespace

void registerHelpPages(eng::Engine& engine) {
  for (const HelpPage& page : kHelpPages)
    game::addScreen(engine, page.screen, game::Records::Nothing, [&page] { return buildHelp(page); });
  game::addScreen(engine, "E00CREDITOS", game::Records::Nothing, buildCredits);
}

}  // namespace frontend
