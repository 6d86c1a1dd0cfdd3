// The bottle on the kitchen table, close up: corked, fixed to the table,
// a message inside. The corkscrew from the wine cellar opens it; the
// message (the storehouse padlock's combination) is photographed into the
// notebook and a note says what it seems to be.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

namespace {

constexpr double kMessageDelayMs = 500;
constexpr double kMessageFadeMs = 500;

}  // namespace

void E23BOTELLA(Scene& s) {
  Sound cork = s.sound("Audio/corcho.wav");
  Sound paper = s.paperSound();
  s.background();
  auto* message = s.picture("message", "Graficos/e23combinacion.png", {0, 0, 437, 320}, shownWhen("babierta"));
  Banner& note = s.banner({.name = "note",
                           .lines = {tableLine("mapa")},
                           .holdMs = 5000,
                           .guard = Guard::Band,
                           .form = BannerForm::TallPanel});
  Banner& hint = s.banner(
      {.name = "hint",
       .kind = BannerKind::Remark,
       .lines = {{"Hay un mensaje dentro de esta botella pero esta",
                  "There seems to be a message inside this bottle but"},
                 {"bien sujeta a la mesa y cerrada con un corcho", "it is fixed to the table and closed with a cork"}},
       .size = 18,
       .holdMs = 5000,
       .guard = Guard::Band,
       .bandAlpha = 0.6});
  note.clears(hint);
  CluePhoto& photo = s.cluePhoto("pista4a");
  auto photograph = [&photo, &note] {
    if (photo.take()) note.show();
  };

  if (game::flag("babierta")) {
    // A player who left before the message had faded in has the photo now.
    photograph();
  } else {
    auto* bottle = s.hotspot("bottle", {14, 47, 430, 142});
    s.use({.spot = bottle,
           .item = "scorchos",
           .done = "babierta",
           .sound = cork,
           .effect =
               [&s, message, paper, photograph] {
                 Scene::tween(message, {.alpha = 1},
                              {.time = kMessageFadeMs,
                               .delay = kMessageDelayMs,
                               .onStart = [&s, paper] { s.play(paper); },
                               .onComplete = photograph});
               },
           .refusal = &hint});
  }
  s.backArrow("E22COCINA");
}

}  // namespace act1
