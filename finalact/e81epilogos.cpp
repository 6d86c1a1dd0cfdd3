// The six pages of the two endings, three each: ending A after the final
// choice's right button, ending B after its left one.

#include "finalact/ending_page.h"

namespace finalact {

void E81EPILOGOA1(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOA1e.jpg", "Graficos/E81EPILOGOA1i.jpg", true, "E81EPILOGOA2"});
}
void E81EPILOGOA2(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOA2e.jpg", "Graficos/E81EPILOGOA2i.jpg", false, "E81EPILOGOA3"});
}
void E81EPILOGOA3(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOA3e.jpg", "Graficos/E81EPILOGOA3i.jpg", false, nullptr});
}
void E81EPILOGOB1(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOB1e.jpg", "Graficos/E81EPILOGOB1i.jpg", true, "E81EPILOGOB2"});
}
void E81EPILOGOB2(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOB2e.jpg", "Graficos/E81EPILOGOB2i.jpg", false, "E81EPILOGOB3"});
}
void E81EPILOGOB3(patterns::Scene& s) {
  endingPage(s, {"Graficos/E81EPILOGOB3e.jpg", "Graficos/E81EPILOGOB3i.jpg", false, nullptr});
}

}  // namespace finalact
