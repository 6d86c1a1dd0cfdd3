// The laboratory hall, the first room under the manor and the way back up:
// the door to the first keypad door, a paper with the first page of the
// confession, and the elevator back to the manor's hall. Every entry plays
// the arrival banner; the hall keeps nothing between visits.

#include "finalact/finalact.h"

namespace finalact {

using namespace patterns;

void E75LAB1(Scene& s) {
  s.background();
  Banner& arrival = s.banner({.name = "arrival",
                              .lines = {{"Este debe de ser el laboratorio secreto del Sr. Strange",
                                         "This must be Mr. Strange secret lab"},
                                        {"las respuestas que busco deben de estar cerca",
                                         "the answers I need should be here"}},
                              .size = 18,
                              .holdMs = 4000});
  arrival.show();
  s.document("confession-paper", {309, 200, 109, 103}, "EPCONFESION1");
  s.exit("laboratory-door", {240, 53, 162, 132}, "E76LAB2A");
  // Back up to the manor: the laboratory's track plays on there.
  s.backArrow("E07VESTIBULO");
}

}  // namespace finalact
