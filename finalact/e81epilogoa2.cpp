// The second page of ending A.

#include "finalact/ending_page.h"

namespace finalact {

void E81EPILOGOA2(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOA2e.jpg", "Graficos/E81EPILOGOA2i.jpg", false, "E81EPILOGOA3"});
}

}  // namespace finalact
