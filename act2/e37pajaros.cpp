// The birds' corner: a curious bird, and the heart-shaped ruby that the
// figure in the manor's dining room takes.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

void E37PAJAROS(Scene& s) {
  s.background();
  auto* ruby = s.picture("ruby", "Graficos/e37ruby.png", {218.5, 147, 49, 49}, hiddenWhen("rubytomado"));
  Banner& found = s.banner(
      {.name = "ruby-found",
       .lines = {{"He encontrado un ruby con forma de corazon", "I have found a heart-shaped ruby"}}});
  // White like a find, but guarded like a remark.
  Banner& bird = s.banner({.name = "bird", .lines = {{"Un pajaro curioso", "A curious bird"}}, .guard = Guard::Band});
  s.pickUp({.item = "ruby", .taken = "rubytomado", .picture = ruby, .banner = &found});
  s.hotspot("bird", {119, 79, 76, 45}, [&bird] { bird.show(); });
  s.backArrow("E38JARDINES");
}

}  // namespace act2
