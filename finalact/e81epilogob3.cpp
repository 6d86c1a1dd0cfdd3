// The last page of ending B, whose button restarts the game.

#include "finalact/ending_page.h"

namespace finalact {

void E81EPILOGOB3(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOB3e.jpg", "Graficos/E81EPILOGOB3i.jpg", false, nullptr});
}

}  // namespace finalact
