#include "finalact/ending_page.h"

#include "core/reset.h"

namespace finalact {

using namespace patterns;

namespace {

// The last page's restart: the chime, the whole game back to a new one
// (its save line written), then the menu, which now offers a new game.
// Should the save line not be written, the game in memory is reset all the
// same and the menu follows; the console has the reason, and the next
// suspend or exit writes the line.
void restart(Scene& s) {
  if (!s.live()) return;
  game::playItemChime();
  game::reiniciarestado();
  s.go("E00MENU", Transition::Fade, Tray::AsItWas);
}

}  // namespace

void endingPage(Scene& s, const EndingPage& page) {
  if (page.first) game::changeMusic(game::kMusicEnding);
  s.picture("page", pictureInLanguage(page.spanish, page.english), {0, 0, 480, 320});
  if (page.next) {
    auto* button = s.picture("continue", pictureInLanguage("Graficos/eintrocon.png", "Graficos/eintroconi.png"),
                             {180, 291.5, 140, 25});
    Scene::onTap(button, [&s, next = page.next] {
      if (!s.live()) return;
      Scene::click();
      s.go(next, Transition::Fade, Tray::AsItWas);
    });
  } else {
    auto* button = s.picture("restart", pictureInLanguage("Graficos/e81reiniciare.png", "Graficos/e81reiniciari.png"),
                             {152, 291.5, 176, 18});
    Scene::onTap(button, [&s] { restart(s); });
  }
}

}  // namespace finalact
