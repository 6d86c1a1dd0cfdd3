// The janitor's room: the orange key on the wall, the locked door of the
// electrical room that the maintenance key opens for good, the safe that
// the coded key opens (the third emblem in front, a can of gasoline behind
// it) and the janitor's diary.

#include "act3/act3.h"
#include "act3/safe_contents.h"

namespace act3 {

using namespace patterns;

namespace {

// Shared by the emblem's fade and the timer that sets emblemFaded. If the two differed, the can
// behind would open up before or after the emblem is gone.
constexpr double kEmblemFadeMs = 300;

}  // namespace

void E67CONSERJE(Scene& s) {
  const bool safeOpen = game::flag("cajafca");
  // Worked out once, on entry. With the safe open, the emblem taken and the can left behind, only
  // the can's picture is built shown.
  const SafeContents inside = safeContents(safeOpen, game::flag("emb3tomado"), game::flag("gastomado"));
  s.background();
  auto* openSafe = s.picture("open-safe", "Graficos/e67cajafa.png", {15.5, 56, 194, 264}, shownWhen("cajafca"));
  auto* gas = s.picture("gas-can", "Graficos/e67gas.png", {22, 120, 69, 74}, inside.gas ? Look::Shown : Look::Hidden);
  auto* emblem = s.picture("emblem", "Graficos/e67emblema.png", {18, 103.5, 82, 101},
                           inside.emblem ? Look::Shown : Look::Hidden);
  auto* door = s.picture("electrical-door", "Graficos/e67pelectrica.png", {347, 0, 133, 213}, hiddenWhen("puertala"));
  auto* key = s.picture("orange-key", "Graficos/e67llave.png", {168, 80.5, 17, 31});

  // Banners made here leave the others alone (clearsOthers is false), so the clears calls below
  // name each pair in which one text replaces another.
  auto banner = [&s](const char* name, BannerKind kind, BannerLine line, double size, Guard guard) -> Banner& {
    return s.banner({.name = name,
                     .kind = kind,
                     .lines = {std::move(line)},
                     .size = size,
                     .holdMs = 3500,
                     .guard = guard,
                     .clearsOthers = false});
  };
  Banner& keyFound = banner("orange-key-found", BannerKind::Find,
                            {"Una llave naranja estaba colgada en la pared",
                             "I found an orange key hanged on the wall"},
                            20, Guard::None);
  Banner& emblemFound = banner("emblem-found", BannerKind::Find,
                               {"He encontrado el ultimo de los emblemas de piedra", "This is the last stone emblem"},
                               18, Guard::None);
  Banner& doorLocked = banner("door-locked", BannerKind::Remark,
                              {"Esta puerta esta cerrada con llave", "This door is locked"}, 20, Guard::Band);
  Banner& safeLocked = banner("safe-locked", BannerKind::Remark,
                              {"Esta caja fuerte necesita una llave especial", "A locked safe, it needs a special key"},
                              20, Guard::Band);
  Banner& gasFound = banner("gas-found", BannerKind::Find,
                            {"Un recipiente con gasolina estaba tras el emblema",
                             "I found a gas container behind the emblem"},
                            18, Guard::None);
  // The key's text and the two locked remarks replace one another in every direction. The can's
  // text replaces the emblem's, but not the other way round, since the can comes second.
  keyFound.clears(doorLocked).clears(safeLocked);
  doorLocked.clears(keyFound).clears(safeLocked);
  safeLocked.clears(doorLocked).clears(keyFound);
  gasFound.clears(emblemFound);

  // The way through must not exist while the door is locked, so it is made on entry once puertala
  // is set, or by the door's effect in the visit that unlocks it.
  auto doorway = [&s] { s.exit("doorway", {358, 0, 122, 196}, "E68CIRCUITOS"); };
  if (game::flag("puertala")) doorway();
  s.use({.spot = door,
         .item = "llavel",
         .done = "puertala",
         .sound = s.sound("Audio/puertam.wav"),
         .effect =
             [door, doorway] {
               Scene::tween(door, {.alpha = 0}, {.time = 500});
               doorway();
             },
         .refusal = &doorLocked,
         .refusalSound = s.sound("Audio/metalc.wav")});

  if (!safeOpen) {
    // This spot overlaps the emblem and the can, so it is built only if the safe is shut on entry.
    auto* safe = s.hotspot("safe", {0, 56, 119, 144});
    s.use({.spot = safe,
           .item = "llaveo",
           .done = "cajafca",
           .sound = s.sound("Audio/scajaf.wav"),
           .effect =
               [openSafe, emblem, gas] {
                 Scene::tween(openSafe, {.alpha = 1}, {.time = 200});
                 // The safe was shut when inside was worked out, so both pictures were built
                 // hidden and have to be switched on here.
                 emblem->visible = true;
                 gas->visible = true;
               },
           .refusal = &safeLocked});
  }

  if (!game::flag("llaventomada")) {
    // The touch area is 40 by 40 because the key's picture is only 17 wide. Once the key is taken,
    // neither the spot nor the pick-up is built.
    auto* keySpot = s.hotspot("orange-key-spot", {154, 75, 40, 40});
    s.pickUp({.item = "llaven", .taken = "llaventomada", .picture = key, .banner = &keyFound, .touch = keySpot});
  } else {
    key->visible = false;
  }

  // The emblem's taken field is set at the touch, with its held field; the
  // can behind it waits for the emblem's fade-out in this visit.
  struct Visit {
    // Tells a fresh pick-up from one made in an earlier visit, when there is no fade to wait for.
    bool emblemTakenHere = false;
    bool emblemFaded = false;
  };
  // Held by the scene, because the callbacks below use it by reference after this function has
  // returned.
  Visit& visit = s.keep(Visit{});
  s.pickUp({.item = "emb3",
            .taken = "emb3tomado",
            .picture = emblem,
            .banner = &emblemFound,
            .fadeMs = kEmblemFadeMs,
            .also = [&s, &visit] {
              // At the touch emb3tomado and this are set but emblemFaded is not, so the gate stays
              // shut; 300 ms later the timer opens it.
              visit.emblemTakenHere = true;
              s.after(kEmblemFadeMs, [&visit] { visit.emblemFaded = true; });
            }});
  // The gate reads the story fields afresh at each call, so it follows an emblem taken during this
  // visit.
  s.pickUp({.item = "gas", .taken = "gastomado", .picture = gas, .banner = &gasFound, .fadeMs = 200, .gate = [&visit] {
              return gasReachable(game::flag("gastomado"), game::flag("emb3tomado"), visit.emblemFaded,
                                  visit.emblemTakenHere);
            }});

  s.exit("diary", {225, 107, 81, 48}, "E67DIARIOC");
  s.backArrow("E63COMPLEJOS");
}

}  // namespace act3
