#pragma once

// A content folder's list of screens. Each folder's header holds one list,
// a macro with one line per screen: its name (written once: it is the
// builder's name, the registered name and what the scene records in
// `escena`), its form and a one-line English gloss of the place.
//
//   #define ACT1_SCREENS(X)                                        (a backslash
//     X(E01PORTONES, Scene, "the front gate, between two stone lions")   ends each
//     X(E00LEON, Scene, "the right-hand stone lion, close up")           line)
//   namespace act1 {
//   MANOR_DECLARE_SCREENS(ACT1_SCREENS)
//   }
//
// and the folder's registration, in its screens.cpp:
//
//   void registerAct1(eng::Engine& engine) { MANOR_ADD_SCREENS(engine, ACT1_SCREENS) }
//
// Adding a screen is one line in the list and one file with its builder,
// `void E07VESTIBULO(patterns::Scene& s) { ... }`.

#include "core/patterns/scene.h"

#define MANOR_DECLARE_SCREEN(name, form, gloss) void name(::patterns::Scene& s);
#define MANOR_DECLARE_SCREENS(LIST) LIST(MANOR_DECLARE_SCREEN)

#define MANOR_ADD_SCREEN(name, form, gloss) ::patterns::addScreen(manor_engine_, #name, ::patterns::Form::form, name);
#define MANOR_ADD_SCREENS(engine, LIST) \
  { \
    [[maybe_unused]] ::eng::Engine& manor_engine_ = (engine); \
    LIST(MANOR_ADD_SCREEN) \
  }
