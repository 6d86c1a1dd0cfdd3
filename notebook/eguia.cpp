// The clue pages EGUIA01 to EGUIA04: two clue photos a page, each shown once
// its clue-photo field is 1, with edge areas that turn the pages.

#include "core/patterns/notebook_page.h"
#include "notebook/notebook.h"
#include "notebook/notebook_rules.h"

namespace notebook {

using namespace patterns;

namespace {

// A slot's photo: made at alpha 0 and shown, once, from its field.
void slot(Scene& s, const char* name, const ClueSlot& clue, Box box) {
  auto* photo = s.picture(name, clue.picture, box, Look::Transparent);
  if (game::flag(Field::computed(clue.field))) photo->alpha = 1;
}

// A turn area at a page edge, with a page corner curled up in it: the page
// sound, then the neighbouring page.
void turn(Scene& s, const char* name, Box box, const char* page, Transition transition) {
  bool back = transition == Transition::SlideFromLeft;
  auto* corner = s.picture(std::string(name) + "-corner", "Graficos/e000esquina.png",
                           {back ? 0.0 : 444.0, 138, 36, 64});
  if (back) corner->xScale = -1;
  s.hotspot(name, box, [&s, page = std::string(page), transition] {
    if (!s.live()) return;
    pageSound(s);
    turnTo(s, page, transition);
  });
}

void cluePageScreen(Scene& s, std::string_view screen) {
  const CluePage& page = *cluePage(screen);
  notebookBackground(s, "Graficos/E000GUIA.jpg");
  slot(s, "clue-left", page.left, Box::centred(141.25, 154.25, 203, 264));
  slot(s, "clue-right", page.right, Box::centred(346.75, 156, 178, 254));
  if (page.previous) turn(s, "turn-back", {0, 120, 100, 100}, page.previous, Transition::SlideFromLeft);
  if (page.next) turn(s, "turn-on", {390, 120, 100, 100}, page.next, Transition::SlideFromRight);
  notebookBackArrow(s, Box::centred(456, 29, 58, 58));
}

}  // namespace

void EGUIA01(Scene& s) { cluePageScreen(s, "EGUIA01"); }
void EGUIA02(Scene& s) { cluePageScreen(s, "EGUIA02"); }
void EGUIA03(Scene& s) { cluePageScreen(s, "EGUIA03"); }
void EGUIA04(Scene& s) { cluePageScreen(s, "EGUIA04"); }

}  // namespace notebook
