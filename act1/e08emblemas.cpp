// The emblem frame close up: three empty slots side by side with an
// inscription below them. Each stone emblem fits its own slot only; the
// first two make a principle appear on the frame's blank plate (the
// close-up is built again half a second later to show it), and the one
// that fills the last empty slot marks the frame to slide into the wall at
// the hall's next showing.

#include "act1/act1.h"
#include "act1/emblem_frame.h"

namespace act1 {

using namespace patterns;

namespace {

constexpr double kEmblemFadeInMs = 300;
constexpr double kWordsReloadMs = 500;

struct Slot {
  Box box;
  Field field;
  ItemStem item;
  const char* picture;
};

constexpr Slot kSlots[kEmblemSlots] = {
    {{29, 6, 122, 213}, "emblema1", "emb1", "Graficos/e08emblema1.png"},
    {{190, 6, 109, 213}, "emblema2", "emb2", "Graficos/e08emblema2.png"},
    {{337, 6, 109, 213}, "emblema3", "emb3", "Graficos/e08emblema3.png"},
};

}  // namespace

void E08EMBLEMAS(Scene& s) {
  Sound setInPlace = s.sound("Audio/ccaballero.wav");
  s.background();
  // The first emblem's picture is also hidden until placed.
  eng::Image* emblems[kEmblemSlots] = {
      s.picture("emblem-1", kSlots[0].picture, kSlots[0].box, shownWhen("emblema1", Look::Hidden)),
      s.picture("emblem-2", kSlots[1].picture, kSlots[1].box, shownWhen("emblema2")),
      s.picture("emblem-3", kSlots[2].picture, kSlots[2].box, shownWhen("emblema3")),
  };
  if (!game::flag("emblema1")) emblems[0]->alpha = 0;
  s.backArrow("E07VESTIBULO", {.place = Box::centred(240, 255, 58, 58)});

  Banner& inscription = s.banner(
      {.name = "inscription",
       .lines = {{"Hay una leyenda bajo estos espacios que dice:", "There is an inscription below these spaces:"},
                 {"\"Estos principios son la llave de mi exito\"", "\"These principles are the key to my success\""}},
       .size = 19,
       .holdMs = 6000,
       .bandAlpha = 0.6});
  Banner& hint = s.banner(
      {.name = "hint",
       .kind = BannerKind::Remark,
       .lines = {{"Parece que algun tipo de emblema o escudo", "It seems that some kind of emblem or shield"},
                 {"pudiera colocarse en estos espacios", "could be placed into these empty slots"}},
       .size = 19,
       .holdMs = 4500,
       .guard = Guard::Band,
       .bandAlpha = 0.6});
  Banner& firstWords = s.banner(
      {.name = "first-emblem-words",
       .lines = {{"la palabra \"PERSEVERANCIA\" aparecio en ", "The word \"Perseverance\" appeared in "},
                 {"la placa que estaba antes vacia", "the frame that was empty before"}},
       .holdMs = 4500,
       .guard = Guard::Band});
  Banner& secondWords = s.banner(
      {.name = "second-emblem-words",
       .lines = {{"la frase \"TRABAJO DURO\" aparecio en ", "The phrase \"Hard Work\" appeared in "},
                 {"la placa que estaba antes vacia", "the frame that was empty before"}},
       .holdMs = 4500,
       .guard = Guard::Band});
  hint.clears(inscription).clears(firstWords).clears(secondWords);
  firstWords.clears(hint);
  secondWords.clears(hint);
  Banner* words[kEmblemSlots] = {&firstWords, &secondWords, nullptr};

  if (firstShowing("membm")) inscription.show();

  for (int k = 0; k < kEmblemSlots; ++k) {
    const Slot& slot = kSlots[k];
    eng::Image* emblem = emblems[k];
    if (words[k]) Scene::onTap(emblem, [banner = words[k]] { banner->show(); });
    if (game::flag(slot.field)) continue;
    auto* spot = s.hotspot("slot-" + std::to_string(k + 1), slot.box);
    s.use({.spot = spot,
           .item = slot.item,
           .sound = setInPlace,
           .effect =
               [&s, k, emblem] {
                 EmblemPlacement placement = placeEmblem(k + 1, {game::flag("emblema1"), game::flag("emblema2"),
                                                                 game::flag("emblema3")});
                 emblem->visible = true;
                 Scene::tween(emblem, {.alpha = 1}, {.time = kEmblemFadeInMs});
                 game::set(kSlots[k].field, 1);
                 if (placement.completes) {
                   game::playItemChime();
                   game::set("ecolocados", 1);
                   game::set("animarp", 1);
                 }
                 if (placement.reloads) s.reloadAfter(kWordsReloadMs);
               },
           .refusal = &hint});
  }
}

}  // namespace act1
