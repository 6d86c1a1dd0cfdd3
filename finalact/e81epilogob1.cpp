// The first page of ending B, after the final choice's left button: the
// machine stops, and the music turns to the story's theme.

#include "finalact/ending_page.h"

namespace finalact {

void E81EPILOGOB1(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOB1e.jpg", "Graficos/E81EPILOGOB1i.jpg", true, "E81EPILOGOB2"});
}

}  // namespace finalact
