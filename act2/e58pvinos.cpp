// The cellar's barrel wall, close up: six lids around a central barrel,
// each turning 60 degrees a touch. In ordinary light (E58PVINOSA) nothing
// comes of it, and the engraving on the central barrel says to look
// carefully. Under the purple light (E58PVINOSB) the lids show their marks
// and start turned away; with all six upright the central lid fades away
// and uncovers a shield.

#include <array>

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

namespace {

struct Lid {
  const char* name;
  Box box;
};
constexpr std::array<Lid, kLids> kLidPlaces{{
    {"lid-1", {130, 1, 102, 103}},
    {"lid-2", {247.5, 0.5, 101, 102}},
    {"lid-3", {320.5, 113, 101, 102}},
    {"lid-4", {257.5, 217.5, 101, 102}},
    {"lid-5", {126, 218, 101, 102}},
    {"lid-6", {64.5, 107.5, 101, 101}},
}};

// The six lids at their angles, in the table's order; `tail` is what comes
// between "e58tapaN" and ".png" ("" in ordinary light, "b" in purple).
std::array<eng::Image*, kLids> lids(Scene& s, const char* tail, const std::array<double, kLids>& angles) {
  std::array<eng::Image*, kLids> out{};
  for (int i = 0; i < kLids; ++i) {
    const std::string file = "Graficos/e58tapa" + std::to_string(i + 1) + tail + ".png";
    out[i] = s.picture(kLidPlaces[i].name, file, kLidPlaces[i].box);
    out[i]->rotation = angles[i];  // about the picture's centre
  }
  return out;
}

// Each lid turns at once at a touch, with the lid sound; `after` runs after
// every turn.
void turnLids(Scene& s, const std::array<eng::Image*, kLids>& pictures, std::array<double, kLids>& angles, Sound sound,
              std::function<void()> after = {}) {
  for (int i = 0; i < kLids; ++i) {
    eng::Image* lid = pictures[i];
    Scene::onTap(lid, [&s, &angles, lid, i, sound, after] {
      s.play(sound);
      angles[i] = turnedLid(angles[i]);
      lid->rotation = angles[i];
      if (after) after();
    });
  }
}

}  // namespace

void E58PVINOSA(Scene& s) {
  s.background();
  auto& angles = s.keep(std::array<double, kLids>{});
  auto pictures = lids(s, "", angles);
  Banner& engraving = s.banner(
      {.name = "engraving",
       .kind = BannerKind::Remark,
       .lines = {{"El barril del centro tiene una leyenda que dice:",
                  "The central barrel has an engraving that reads:"},
                 {"\"Si puedes verlo, solo observa cuidadosamente\"", "\"If you can see, just look carefully\""}},
       .size = 19,
       .holdMs = 4000});
  engraving.show();
  turnLids(s, pictures, angles, s.sound("Audio/rotarb.wav"));
  s.backArrow("E57INTVINOS", {.tray = Tray::AsItWas});
}

void E58PVINOSB(Scene& s) {
  s.background();
  const bool solved = game::flag("pbarrilesr");
  auto* shield = s.picture("shield", "Graficos/e58escudo.png", {179.5, 100, 116, 122},
                           solved && !game::flag("escudotomado") ? Look::Shown : Look::Hidden);
  auto& angles = s.keep(kPurpleLidStart);
  auto pictures = lids(s, "b", angles);
  eng::Image* centre = solved ? nullptr : s.picture("central-lid", "Graficos/e58tapa7b.png", {179, 104, 115, 116});
  Banner& found = s.banner({.name = "shield-found",
                            .lines = {{"Un escudo estaba oculto en uno de los barriles",
                                       "I found a shield hidden behind the lid of this barrel"}},
                            .size = 19,
                            .holdMs = 3500,
                            .form = BannerForm::Wrapped});
  Sound sound = s.sound("Audio/rotarb.wav");
  s.pickUp({.item = "escudo", .taken = "escudotomado", .picture = shield, .banner = &found});
  if (!solved) {
    // The test runs after every turn; each time all six stand upright the
    // chime plays again, but the lid and the shield change only once.
    turnLids(s, pictures, angles, sound, [&s, &angles, shield, centre] {
      if (!lidsUpright(angles)) return;
      s.play(game::sitem);
      if (game::flag("pbarrilesr")) return;
      game::set("pbarrilesr", 1);
      if (!game::flag("escudotomado")) shield->visible = true;
      Scene::tween(centre, {.alpha = 0}, {.time = 1000});
    });
  }
  s.backArrow("E57INTVINOS");
}

}  // namespace act2
