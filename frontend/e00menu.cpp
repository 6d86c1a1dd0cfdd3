// The main menu: new game or continue (by `escena`), options, help, credits
// and the three outside links. Its logo drops in and its buttons slide in
// from the right on every visit.

#include "core/reset.h"
#include "frontend/frontend.h"
#include "frontend/links.h"

namespace frontend {

using namespace patterns;

namespace {

constexpr double kSlideMs = 300;
constexpr double kLogoDropMs = 500;
constexpr double kPressMs = 300;

// Slides an object in to its resting x, `delay` ms after the build.
void slideTo(eng::Node* node, double x, double delay) {
  Scene::tween(node, {.x = x}, {.time = kSlideMs, .delay = delay});
}

// The pressed picture fades out while it grows from its top-left corner; it
// plays on during the screen change.
void pressFeedback(eng::Node* node) {
  node->pivot = {0, 0};
  Scene::tween(node, {.xScale = 1.5, .yScale = 1.5, .alpha = 0}, {.time = kPressMs});
}

// A button: the click, the feedback on its label and at once the change.
void button(Scene& s, eng::Image* label, const char* target) {
  Scene::onTap(label, [&s, label, target = std::string(target)] {
    if (!s.live()) return;
    Scene::click();
    pressFeedback(label);
    s.go(target, Transition::CrossFade, Tray::AsItWas);
  });
}

}  // namespace

void E00MENU(Scene& s) {
  s.picture("background", "Graficos/E00MENU.jpg", {0, 0, 480, 320});
  auto* logo = s.picture("logo", "Graficos/e00mlogo.png", {108, -124, 372, 124});
  auto* topBack = s.picture("top-button", "Graficos/e00mback.png", {480, 109, 330, 33});
  auto* middleBack = s.picture("middle-button", "Graficos/e00mback.png", {480, 155.5, 330, 33});
  auto* bottomBack = s.picture("bottom-button", "Graficos/e00mback.png", {480, 203, 330, 33});
  auto* options = s.picture("options", pictureInLanguage("Graficos/e00mopcionese.png", "Graficos/e00mopcionesi.png"),
                            {474.5, 160, 131, 23});
  auto* help = s.picture("help", pictureInLanguage("Graficos/e00mayudae.png", "Graficos/e00mayudai.png"),
                         {474.5, 207, 93, 22});
  // Exactly one of the two top labels shows: new game while no game is in
  // progress, continue otherwise.
  bool newGame = game::text("escena") == "EINTRO";
  auto* resume = s.picture("continue", pictureInLanguage("Graficos/e00mcontinuare.png", "Graficos/e00mcontinuari.png"),
                           {474.5, 114.5, 153, 23}, newGame ? Look::Hidden : Look::Shown);
  auto* fresh = s.picture("new-game", pictureInLanguage("Graficos/e00mnuevae.png", "Graficos/e00mnuevai.png"),
                          {475, 114.5, 209, 23}, newGame ? Look::Shown : Look::Hidden);
  if (newGame) Scene::pictureSoon(pictureInLanguage(kNewspaperEs, kNewspaperEn));
  auto* strip = s.picture("web-strip", "Graficos/e00mbarra.png", {0, 305, 480, 15});
  auto* microblog = s.picture("microblog", "Graficos/e00mtw.png", {342.5, 255, 41, 42});
  auto* social = s.picture("social", "Graficos/e00mface.png", {391, 255, 41, 42});
  auto* info = s.picture("information", "Graficos/e00minfo.png", {436, 257.5, 28, 28});

  // Entry animation, on every visit; the labels take touches while they slide.
  Scene::tween(logo, {.y = 0}, {.time = kLogoDropMs, .delay = 300});
  slideTo(topBack, 150, 300);
  slideTo(resume, 321.5, 300);
  slideTo(fresh, 266, 300);
  slideTo(middleBack, 150, 600);
  slideTo(options, 343.5, 600);
  slideTo(bottomBack, 150, 900);
  slideTo(help, 381.5, 900);

  // The top button: only the shown label takes the touch; both get the
  // feedback (the hidden one invisibly).
  auto top = [&s, resume, fresh] {
    if (!s.live()) return;
    Scene::click();
    pressFeedback(resume);
    pressFeedback(fresh);
    std::string scene = game::text("escena");
    if (scene == "EINTRO") {
      game::startNewGame();
      s.go("EINTRO", Transition::CrossFade, Tray::AsItWas);
      return;
    }
    // Continue: the saved scene rebuilds itself from the game state; the music goes on.
    game::inventario().mostrari();
    s.go(scene, Transition::CrossFade, Tray::AsItWas);
  };
  Scene::onTap(resume, top);
  Scene::onTap(fresh, top);
  button(s, options, "E00OPCIONES");
  button(s, help, "E00AYUDAA");
  button(s, info, "E00CREDITOS");

  // The outside links; the menu stays as it is behind the browser.
  Scene::onTap(strip, [] { openOutsideLink(links().web); });
  Scene::onTap(microblog, [] { openOutsideLink(links().microblog); });
  Scene::onTap(social, [] {
    Scene::click();
    openOutsideLink(links().social);
  });
}

}  // namespace frontend
