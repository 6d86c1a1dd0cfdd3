// The hint pages EPISTAS01 to EPISTAS03: a scrolling list of hints, each
// under a cover that a tap slides aside and a second tap slides back. Every
// visit starts with all covers closed; nothing is recorded.

#include "core/patterns/notebook_page.h"
#include "engine/widgets/scroll_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_rules.h"

namespace notebook {

using namespace patterns;

namespace {

constexpr double kListHeight = 7600;
const eng::Color kBlack{0, 0, 0, 1};

// One hint's text, cover and label at its height in the list.
void hint(eng::ScrollView* view, const HintPage& page, int i) {
  double y = hintY(i);
  eng::Group& content = view->content();
  auto* text = content.add<eng::Text>(game::tableText(hintKey(page, i)), eng::Font{game::kLabelFace, 19}, kBlack, 350);
  text->name = "hint-" + std::to_string(i);
  text->anchor = {0.5, 0.5};
  text->placeAt(240, y);
  text->alpha = kCoveredTextAlpha;

  auto* cover = content.addImage("Graficos/e00cpista.png", 413, 113);
  cover->name = "cover-" + std::to_string(i);
  cover->anchor = {0.5, 0.5};
  cover->placeAt(kCoverClosedX, y);

  auto* label = content.add<eng::Text>(game::tableText("mostrar") + hintSuffix(page, i),
                                       eng::Font{game::kLabelFace, 25}, kBlack, 350);
  label->name = "cover-label-" + std::to_string(i);
  label->anchor = {0.5, 0.5};
  label->placeAt(kCoverClosedX + 70, y);

  // The three changes start together and run at an even pace; the cover
  // turns over (mirrored while open) once its slide has ended.
  coverTouch(cover, view, [cover, label, text] {
    CoverTap tap = coverTap(cover->x);
    if (tap == CoverTap::Nothing) return;
    bool opening = tap == CoverTap::Open;
    double shift = opening ? -kCoverSlide : kCoverSlide;
    Scene::click();
    Scene::tween(label, {.x = label->x + shift}, {.time = kCoverSlideMs});
    Scene::tween(cover, {.x = cover->x + shift},
                 {.time = kCoverSlideMs, .onComplete = [cover, opening] { cover->xScale = opening ? -1 : 1; }});
    Scene::tween(text, {.alpha = opening ? 1.0 : kCoveredTextAlpha}, {.time = kCoverSlideMs});
  });
}

void hintScreen(Scene& s, std::string_view screen) {
  const HintPage& page = *hintPage(screen);
  notebookBackground(s, "Graficos/E000PISTAS.jpg", 1.3);
  // A transparent view across the canvas: a drag anywhere off the covers
  // scrolls the list, far past its last hint.
  auto* view = s.add<eng::ScrollView>(
      eng::ScrollViewOptions{.contentHeight = kListHeight, .horizontal = false, .vertical = true, .friction = 0.972});
  view->name = "hints";
  for (int i = 1; i <= page.count; ++i) hint(view, page, i);
  notebookBackArrow(s, {430, 0, 58, 58});
}

}  // namespace

void EPISTAS01(Scene& s) { hintScreen(s, "EPISTAS01"); }
void EPISTAS02(Scene& s) { hintScreen(s, "EPISTAS02"); }
void EPISTAS03(Scene& s) { hintScreen(s, "EPISTAS03"); }

}  // namespace notebook
