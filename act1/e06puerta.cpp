// The manor's front door: locked until the big key from the cabin's box
// opens it; the small key does not fit and knocking brings no answer. The
// open doorway leads into the entrance hall and changes the music to the
// house track. There is no way back out of the house.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

namespace {

constexpr Box kDoor{191, 101, 96, 156};

}  // namespace

void E06PUERTA(Scene& s) {
  s.background();  // the doorway is drawn open in it
  auto* closed = s.picture("door", "Graficos/e06pcerrada.png", kDoor, hiddenWhen("ppabierta"));
  Sound knock = s.sound("Audio/tocar.wav");
  Sound unlock = s.sound("Audio/spuerta.wav");
  Banner& wrongKey = s.banner({.name = "wrong-key",
                               .lines = {{"Esta llave no funciona, no encaja en el cerrojo",
                                          "This is the wrong key, it doesn't fit the lock"}}});
  Banner& noAnswer = s.banner(
      {.name = "no-answer",
       .kind = BannerKind::Remark,
       .lines = {{"La puerta esta cerrada y nadie responde al llamar", "The door is locked, I knock but no one answer"},
                 {"es muy raro, se supone que me estaban esperando",
                  "that's strange, considering that my visit was expected"}},
       .size = 18,
       .holdMs = 4000,
       .guard = Guard::Band});
  wrongKey.clears(noAnswer);
  noAnswer.clears(wrongKey);

  auto* doorway = s.exit("doorway", kDoor, "E07VESTIBULO", {.before = [knock] {
                           Scene::release(knock);
                           game::changeMusic(game::kMusicHouse);
                         }});
  if (!game::flag("ppabierta")) Scene::switchOff(doorway);
  s.use({.spot = closed,
         .item = "llavemansion",
         .done = "ppabierta",
         .sound = unlock,
         .effect =
             [closed, doorway] {
               closed->visible = false;
               Scene::switchOn(doorway);
             },
         .refusal = &noAnswer,
         .refusalSound = knock,
         .refusalSoundWithBanner = true,
         .answers = {{"llavecajita", [&wrongKey] { wrongKey.show(); }}}});
  s.backArrow("E05MANSION");
}

}  // namespace act1
