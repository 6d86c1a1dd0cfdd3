#pragma once

// A page of either ending: its story picture in the player's language with
// a button at the foot. The first page changes the music back to the
// story's theme; the first two go on to the next page, the last restarts
// the game.

#include "finalact/finalact.h"

namespace finalact {

struct EndingPage {
  const char* spanish;  // the picture when `idioma` is "es"
  const char* english;  // the picture for any other language
  bool first;           // the ending's first page: the music change
  const char* next;     // the next page, or null on the last page (the restart)
};

void endingPage(patterns::Scene& s, const EndingPage& page);

}  // namespace finalact
