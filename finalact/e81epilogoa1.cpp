// The first page of ending A, after the final choice's right button: the
// machine runs, and the music turns to the story's theme.

#include "finalact/ending_page.h"

namespace finalact {

void E81EPILOGOA1(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOA1e.jpg", "Graficos/E81EPILOGOA1i.jpg", true, "E81EPILOGOA2"});
}

}  // namespace finalact
