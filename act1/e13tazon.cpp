// The bowl in the drawing room: a small golden key marked with a clover
// (it opens a wardrobe upstairs) and, beside it, the butler's note.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E13TAZON(Scene& s) {
  s.background();  // the note's words are drawn in it, one picture per language
  auto* key = s.picture("key", "Graficos/e13llavea.png", {165, 205, 173, 83});
  Banner& found = s.banner({.name = "key-found",
                            .lines = {{"He encontrado una llave dorada en este tazon", "I found a small golden key"},
                                      {"tiene la figura de un trebol marcada en ella", ""}},
                            .size = 19,
                            .holdMs = 4000,
                            .fadeOutMs = 1500});
  s.pickUp({.item = "llavearm", .taken = "trebol", .picture = key, .banner = &found});
  s.document("butler-note", {341, 197, 107, 69}, "EP07MAYORDOMO");
  s.backArrow("E10SALA");
}

}  // namespace act1
