#include "frontend/eintro.h"

#include "core/patterns/scene.h"
#include "core/screens.h"
#include "core/shared.h"
#include "engine/engine.h"

namespace frontend {

namespace {

using patterns::Look;
using patterns::pictureInLanguage;
using patterns::Scene;

// The touch area is dead during the spin-in, then turns the newspaper, then starts the act.
enum class Step { Dead, Newspaper, Start };

std::shared_ptr<eng::Group> build() {
  auto screen = std::make_shared<Scene>(kOpeningScreen);
  Scene* s = screen.get();

  s->picture("background", "Graficos/EINTRO.jpg", {0, 0, 480, 320});
  // Turned and scaled about its centre, (242.5, 155) on the canvas.
  auto* newspaper = s->picture(
      "newspaper", pictureInLanguage("Graficos/eintroperiodico.png", "Graficos/eintroperiodicoi.png"),
      {26, 0, 433, 310});
  newspaper->xScale = newspaper->yScale = 0.5;
  auto* more = s->picture("continue prompt", pictureInLanguage("Graficos/eintrocon.png", "Graficos/eintroconi.png"),
                          {180, 291.5, 140, 25}, Look::Transparent);
  auto* letter = s->picture("letter", pictureInLanguage("Graficos/eintrocarta.jpg", "Graficos/eintrocartai.jpg"),
                            {0, 0, 480, 320}, Look::Transparent);
  auto* start = s->picture("start prompt", pictureInLanguage("Graficos/eintrocom.png", "Graficos/eintrocomi.png"),
                           {180, 294, 124, 18}, Look::Transparent);

  eng::Sound paper = s->sound("Audio/papel.wav");
  Step& step = s->keep(Step::Dead);

  // One area over both prompts.
  s->hotspot("prompt area", {101, 249, 279, 71}, [s, &step, paper, more, newspaper, letter, start] {
    switch (step) {
      case Step::Dead:
        return;
      case Step::Newspaper:
        s->play(paper);
        eng::tween(more, {.alpha = 0}, {.time = 300});
        eng::tween(newspaper, {.alpha = 0}, {.time = 300});
        eng::tween(letter, {.alpha = 1}, {.time = 1000, .delay = 500});
        eng::tween(start, {.alpha = 1}, {.time = 1000, .delay = 500});
        // The next tap starts the act even while the letter still fades in.
        step = Step::Start;
        return;
      case Step::Start:
        if (!s->live()) return;
        game::playClick();
        s->go("E01PORTONESI", eng::Transition::Fade, patterns::Tray::AsItWas);
        return;
    }
  });

  // Two full turns clockwise while it grows to full size.
  eng::tween(newspaper, {.rotation = 720}, {.time = 2000, .onComplete = [more, &step] {
                                               eng::tween(more, {.alpha = 1}, {.time = 1000});
                                               step = Step::Newspaper;
                                             }});
  eng::tween(newspaper, {.xScale = 1, .yScale = 1}, {.time = 2000});
  return screen;
}

}  // namespace

void registerEINTRO(eng::Engine& engine) {
  game::addScreen(engine, kOpeningScreen, game::Records::Nothing, build);
}

}  // namespace frontend
