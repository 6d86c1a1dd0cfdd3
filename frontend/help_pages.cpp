// The two help pages (E00AYUDAA, E00AYUDAB) and the credits (E00CREDITOS):
// a full-screen picture per language that carries all their words.

#include "frontend/frontend.h"

namespace frontend {

using namespace patterns;

namespace {

struct PageButton {
  const char* name;
  double top;
  const char* target;
  Transition transition;
};

// The click, then the change.
void clickTo(Scene& s, const std::string& target, Transition transition) {
  if (!s.live()) return;
  Scene::click();
  s.go(target, transition, Tray::AsItWas);
}

// The buttons are drawn in the pictures; these areas lie over them in the
// top-right corner.
void helpPage(Scene& s, const char* spanish, const char* english, std::initializer_list<PageButton> buttons) {
  s.picture("page", pictureInLanguage(spanish, english), {0, 0, 480, 320});
  for (const PageButton& b : buttons)
    s.hotspot(b.name, {425, b.top, 55, 40},
              [&s, target = std::string(b.target), transition = b.transition] { clickTo(s, target, transition); });
}

}  // namespace

void E00AYUDAA(Scene& s) {
  helpPage(s, "Graficos/e00helpae.jpg", "Graficos/e00helpai.jpg",
           {{"back-to-menu", 3, "E00MENU", Transition::Fade},
            {"next-page", 48, "E00AYUDAB", Transition::SlideFromRight}});
}

// The page-turning area sits lower on page 2.
void E00AYUDAB(Scene& s) {
  helpPage(s, "Graficos/e00helpbe.jpg", "Graficos/e00helpbi.jpg",
           {{"back-to-menu", 3, "E00MENU", Transition::Fade},
            {"previous-page", 95, "E00AYUDAA", Transition::SlideFromLeft}});
}

// The whole picture is the credits' one control.
void E00CREDITOS(Scene& s) {
  auto* picture = s.picture("credits", pictureInLanguage("Graficos/e00creditose.jpg", "Graficos/e00creditosi.jpg"),
                            {0, 0, 480, 320});
  Scene::onTap(picture, [&s] { clickTo(s, "E00MENU", Transition::Fade); });
}

}  // namespace frontend
