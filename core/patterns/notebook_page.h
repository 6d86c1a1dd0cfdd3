#pragma once

// What every notebook page shares: its picture, larger than the canvas and
// centred on it so that it also fills the letterbox bands; its back arrow,
// which returns to the notebook's index; and its page sound. A notebook page
// never closes the tray or changes it: the overlay is hidden inside the
// notebook, and the index's close button brings it back as it was.

#include <functional>
#include <string>

#include "core/patterns/box.h"
#include "core/patterns/scene.h"

namespace patterns {

inline constexpr const char* kNotebookIndex = "E000INDICE";

// The page picture, 568 x 384, centred at (240, 160), scaled about its centre.
eng::Image* notebookBackground(Scene& s, const std::string& file, double scale = 1);
// The back arrow at `place`: it claims its touch, plays the click and
// cross-fades to the index.
eng::Image* notebookBackArrow(Scene& s, Box place);
// The page sound as a page turns (the paper sound).
void pageSound(Scene& s);
// Changes to another notebook page, the tray as it was.
void turnTo(Scene& s, const std::string& page, Transition transition);

}  // namespace patterns

namespace eng {
class ScrollView;
}

namespace patterns {

// The touch of a cover on a scrolling page (the hint covers): it claims
// every phase; a touch that moves more than the view's drag slop from where
// it began is handed over to the view, which scrolls with it, and a touch
// that ends without moving so far is a tap.
void coverTouch(eng::Node* cover, eng::ScrollView* view, std::function<void()> tap);

}  // namespace patterns
