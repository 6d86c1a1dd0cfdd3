#pragma once

// The front end: its screen list, and what a front-end screen's file needs.
// A front-end screen's file includes this header (and the engine widgets it
// uses, if any).

#include "core/patterns/patterns.h"

#define FRONTEND_SCREENS(X) \
  X(E00TITULO, Page, "the title, with a caption that pulses") \
  X(E00MENU, Page, "the main menu: new game or continue, options, help, credits") \
  X(E00OPCIONES, Page, "the options: music and effects sliders, language, reset") \
  X(E00AYUDAA, Page, "the first help page") \
  X(E00AYUDAB, Page, "the second help page") \
  X(E00CREDITOS, Page, "the credits") \
  X(EINTRO, Page, "the new-game opening: a newspaper spins in, then a letter") \
  X(E01PORTONESI, Page, "the act-1 title card, The Manor") \
  X(E38JARDINESI, Page, "the act-2 title card, The Gardens") \
  X(E61PORTONCI, Page, "the act-3 title card, Secret Complex") \
  X(E75LAB1I, Page, "the final act's title card, Secret Laboratory")

namespace eng {
class Engine;
}

namespace frontend {

MANOR_DECLARE_SCREENS(FRONTEND_SCREENS)

// The opening's newspaper in Spanish and in English, its largest picture,
// which the menu has read ahead for a new game.
inline constexpr const char* kNewspaperEs = "Graficos/eintroperiodico.png";
inline constexpr const char* kNewspaperEn = "Graficos/eintroperiodicoi.png";

// Registers every screen of the list, and reads the link settings.
void registerFrontend(eng::Engine& engine);

}  // namespace frontend
