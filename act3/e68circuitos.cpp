// The electrical board: nine cover plates over twelve circuit tiles. The
// player lifts the plates and turns the tiles a quarter turn at a time; a
// pair of lamps lights for each closed circuit, and with all three closed
// the complex has power again. Once it has, later visits find nothing to do.

#include <array>
#include <string>

#include "act3/act3.h"
#include "act3/circuits.h"

namespace act3 {

using namespace patterns;

namespace {

struct TilePlace {
  const char* picture;
  double x, y;
};

constexpr double kTileSize = 51;

// Tiles 1 to 9 form the upper row; 10, 11 and 12 a short row under 4, 5 and 6.
constexpr std::array<TilePlace, kCircuitTiles> kTilePlaces{{
    {"Graficos/e68pc.png", 3.5, 92},     {"Graficos/e68pt.png", 54, 91.5},   {"Graficos/e68pc.png", 105.5, 91.5},
    {"Graficos/e68pt.png", 156.5, 91.5}, {"Graficos/e68pc.png", 208, 91.5},  {"Graficos/e68pt.png", 260.5, 92},
    {"Graficos/e68pv.png", 312, 93},     {"Graficos/e68pv.png", 364, 92},    {"Graficos/e68pc.png", 415, 92},
    {"Graficos/e68pc.png", 157, 143},    {"Graficos/e68pv.png", 208, 143},   {"Graficos/e68pv.png", 259.5, 143},
}};

// Two lamps a circuit, circuit 1 first.
constexpr std::array<Box, 2 * kCircuits> kLamps{{
    {16, 14, 34, 48},
    {66, 14, 34, 48},
    {117.5, 14, 34, 48},
    {166, 14, 34, 48},
    {217.5, 14, 34, 48},
    {267, 14, 34, 48},
}};

constexpr std::array<Box, 9> kCoverPlates{{
    {4, 94, 51, 49},
    {55, 94, 50, 50},
    {106, 93, 51, 51},
    {157.5, 93, 103, 51},
    {260.5, 92, 104, 52},
    {365, 93, 51, 52},
    {157.5, 145, 103, 52},
    {260, 145, 52, 52},
    {416.5, 93.5, 62, 50},
}};

}  // namespace

void E68CIRCUITOS(Scene& s) {
  const bool powered = game::flag("cactivada");
  s.background();

  TileAngles& angles = s.keep(startAngles());
  std::array<eng::Image*, kCircuitTiles> tiles{};
  for (int i = 0; i < kCircuitTiles; ++i) {
    const TilePlace& t = kTilePlaces[i];
    tiles[i] = s.picture("tile-" + std::to_string(i + 1), t.picture, {t.x, t.y, kTileSize, kTileSize});
    tiles[i]->rotation = angles[i];  // about its centre, so it stays in its square
  }
  std::array<eng::Image*, 2 * kCircuits> lamps{};
  for (int i = 0; i < 2 * kCircuits; ++i)
    lamps[i] = s.picture("lamp-" + std::to_string(i + 1), "Graficos/e68f1e.png", kLamps[i], Look::Transparent);
  std::array<eng::Image*, 9> plates{};
  for (int i = 0; i < 9; ++i) {
    const std::string n = std::to_string(i + 1);
    plates[i] = s.picture("cover-plate-" + n, "Graficos/e68tapa" + n + ".png", kCoverPlates[i]);
  }

  // One band serves both texts; they never show in the same visit.
  BannerBand& band = s.band();
  auto banner = [&s, &band](const char* name, BannerLine line) -> Banner& {
    return s.banner({.name = name,
                     .lines = {std::move(line)},
                     .holdMs = 3500,
                     .guard = Guard::None,
                     .clearsOthers = false,
                     .band = &band});
  };
  Banner& restored = banner("power-restored", {"Energia Restablecida", "Power restored"});
  Banner& nothingLeft = banner("nothing-to-do", {"Ya no tengo nada que hacer aqui", "There is nothing else to do here"});

  Sound lifted = s.sound("Audio/ccaballero.wav");
  Sound turned = s.sound("Audio/rotar.wav");
  Sound closing = s.sound("Audio/cbateria.wav");
  if (powered) {
    // Finished: the board stays as it is and takes no touch.
    for (eng::Image* t : tiles) Scene::switchOff(t);
    for (eng::Image* p : plates) Scene::switchOff(p);
    nothingLeft.show();
  } else {
    // A plate claims nothing: the tile under the touch turns in the same touch.
    for (eng::Image* plate : plates)
      Scene::onTap(plate, [&s, plate, lifted] {
        s.play(lifted);
        Scene::switchOff(plate);
        Scene::tween(plate, {.alpha = 0}, {.time = 200});
      });
    auto& closed = s.keep(std::array<bool, kCircuits>{});
    for (int i = 0; i < kCircuitTiles; ++i) {
      const int tile = i + 1;
      eng::Image* picture = tiles[i];
      Scene::onTap(picture, [&s, &angles, &closed, lamps, picture, tile, turned, closing, &restored] {
        s.play(turned);
        int& angle = angles[tile - 1];
        angle = turnedTile(angle);
        picture->rotation = angle;
        const int circuit = circuitOf(tile);
        const bool now = circuitClosed(circuit, angles);
        if (now) s.play(closing);
        closed[circuit - 1] = now;
        for (int lamp : {2 * circuit - 2, 2 * circuit - 1}) lamps[lamp]->alpha = now ? 1 : 0;
        if (closed[0] && closed[1] && closed[2]) {
          game::set("cactivada", 1);
          restored.show();
        }
      });
    }
  }
  s.backArrow("E67CONSERJE");
}

}  // namespace act3
