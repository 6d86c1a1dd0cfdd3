/*
 * Gives notebook pages their background, back arrow, sound and page turns, and lets a cover on a
 * scrolling page tell a tap from a drag.
 */
#include "core/patterns/notebook_page.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/widgets/scroll_view.h"

namespace patterns {

eng::Image* notebookBackground(Scene& s, const std::string& file, double scale) {
  auto* page = s.picture(kBackgroundNode, file, {0, 0, 568, 384});
  page->anchor = {0.5, 0.5};
  page->pivot = {0.5, 0.5};
  // At scale 1 the picture spans x from -44 to 524 and y from -32 to 352.
  page->placeAt(240, 160);
  page->xScale = page->yScale = scale;
  return page;
}

eng::Image* notebookBackArrow(Scene& s, Box place) {
  auto* arrow = s.picture(kBackArrowNode, "Graficos/Batras.png", place);
  Scene::onTapClaiming(arrow, [&s] {
    // Ignores a touch once the scene is no longer live, so it cannot start another page turn.
    if (!s.live()) return;
    Scene::click();
    turnTo(s, kNotebookIndex, Transition::CrossFade);
  });
  return arrow;
}

void pageSound(Scene& s) { s.play(s.paperSound()); }

void turnTo(Scene& s, const std::string& page, Transition transition) { s.go(page, transition, Tray::AsItWas); }

void coverTouch(eng::Node* cover, eng::ScrollView* view, std::function<void()> tap) {
  cover->onTouch([cover, view, tap = std::move(tap)](const eng::Touch& t) {
    using Phase = eng::Touch::Phase;
    if (t.phase == Phase::Began) eng::engine().captureTouch(cover, t.id);
    if (t.phase == Phase::Moved && (std::abs(t.point.x - t.start.x) > eng::ScrollView::kDragSlop ||
                                    std::abs(t.point.y - t.start.y) > eng::ScrollView::kDragSlop))
      view->takeOver(t);
    // The capture above can also deliver an end outside the cover, and a lift there must not count
    // as a tap.
    if (t.phase == Phase::Ended && cover->contains(t.point)) tap();
    return true;
  });
}

}  // namespace patterns
