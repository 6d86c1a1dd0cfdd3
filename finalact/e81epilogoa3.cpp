// The last page of ending A, whose button restarts the game.

#include "finalact/ending_page.h"

namespace finalact {

void E81EPILOGOA3(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOA3e.jpg", "Graficos/E81EPILOGOA3i.jpg", false, nullptr});
}

}  // namespace finalact
