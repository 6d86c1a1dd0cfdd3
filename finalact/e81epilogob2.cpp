// The second page of ending B.

#include "finalact/ending_page.h"

namespace finalact {

void E81EPILOGOB2(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOB2e.jpg", "Graficos/E81EPILOGOB2i.jpg", false, "E81EPILOGOB3"});
}

}  // namespace finalact
