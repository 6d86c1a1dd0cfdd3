// The new-game opening: a newspaper spins in, a tap turns to a letter, a
// second tap starts Act 1 with its title card. It sets no game-state field.

#include "frontend/frontend.h"

namespace frontend {

using namespace patterns;

namespace {

// The touch area is dead during the spin-in, then turns the newspaper, then starts the act.
enum class Step { Dead, Newspaper, Start };

}  // namespace

void EINTRO(Scene& s) {
  s.picture("background", "Graficos/EINTRO.jpg", {0, 0, 480, 320});
  // Turned and scaled about its centre, (242.5, 155) on the canvas.
  auto* newspaper = s.picture("newspaper",
                              pictureInLanguage(kNewspaperEs, kNewspaperEn),
                              {26, 0, 433, 310});
  newspaper->xScale = newspaper->yScale = 0.5;
  auto* more = s.picture("continue-prompt", pictureInLanguage("Graficos/eintrocon.png", "Graficos/eintroconi.png"),
                         {180, 291.5, 140, 25}, Look::Transparent);
  auto* letter = s.picture("letter", pictureInLanguage("Graficos/eintrocarta.jpg", "Graficos/eintrocartai.jpg"),
                           {0, 0, 480, 320}, Look::Transparent);
  auto* start = s.picture("start-prompt", pictureInLanguage("Graficos/eintrocom.png", "Graficos/eintrocomi.png"),
                          {180, 294, 124, 18}, Look::Transparent);

  Sound paper = s.sound("Audio/papel.wav");
  Step& step = s.keep(Step::Dead);

  // One area over both prompts.
  s.hotspot("prompt-area", {101, 249, 279, 71}, [&s, &step, paper, more, newspaper, letter, start] {
    switch (step) {
      case Step::Dead:
        return;
      case Step::Newspaper:
        s.play(paper);
        Scene::tween(more, {.alpha = 0}, {.time = 300});
        Scene::tween(newspaper, {.alpha = 0}, {.time = 300});
        Scene::tween(letter, {.alpha = 1}, {.time = 1000, .delay = 500});
        Scene::tween(start, {.alpha = 1}, {.time = 1000, .delay = 500});
        // The next tap starts the act even while the letter still fades in.
        step = Step::Start;
        return;
      case Step::Start:
        if (!s.live()) return;
        Scene::click();
        s.go("E01PORTONESI", Transition::Fade, Tray::AsItWas);
        return;
    }
  });

  // Two full turns clockwise while it grows to full size.
  Scene::tween(newspaper, {.rotation = 720}, {.time = 2000, .onComplete = [more, &step] {
                                                Scene::tween(more, {.alpha = 1}, {.time = 1000});
                                                step = Step::Newspaper;
                                              }});
  Scene::tween(newspaper, {.xScale = 1, .yScale = 1}, {.time = 2000});
}

}  // namespace frontend
