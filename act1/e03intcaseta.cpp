// Inside the guard's cabin: the locked box that the small key opens, the
// bigger key inside it (the front door's), and the guard's diary.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

namespace {

// All four pictures share this rectangle, so the box changes state by alpha alone and nothing
// moves.
constexpr Box kBox{103, 55, 142, 135};
// Both delays count from the moment the small key is used, so the opening sound falls halfway
// through the 800 ms turn.
constexpr double kOpeningSoundMs = 400;
constexpr double kOpenMs = 800;  // the key turns this long before the box shows open

}  // namespace

void E03INTCASETA(Scene& s) {
  s.background();
  auto* closed = s.picture("box", "Graficos/E03CajitaCerrada.png", kBox, hiddenWhen("cajaabierta"));
  auto* turning = s.picture("box-key-turning", "Graficos/E03CajitaLlave.png", kBox, Look::Transparent);
  auto* open = s.picture("box-open", "Graficos/E03CajitaAbierta.png", kBox, shownWhen("cajaabierta"));
  // Created after the open box so that it is drawn over it; both wait on the same flag.
  auto* bigKey = s.picture("big-key", "Graficos/E03Llavecajita.png", kBox, shownWhen("cajaabierta"));
  Banner& found = s.banner({.name = "bigger-key-found",
                            .lines = {{"He encontrado una llave mas grande", "I have found a bigger key"}},
                            .holdMs = 2000});
  Banner& locked = s.banner({.name = "locked",
                             .kind = BannerKind::Remark,
                             .lines = {{"Esta cerrada con llave", "I'ts locked"}},
                             .holdMs = 2000,
                             .guard = Guard::Band});
  found.fadesAway(locked, 100);
  Sound keyInLock = s.sound("Audio/Sllavin.wav");
  Sound boxOpening = s.sound("Audio/scajita.wav");
  Sound lockedSound = s.sound("Audio/ccerrada.wav");

  // The flag set here is the one the pictures above read, so a later visit builds the box already
  // open and skips the turning key.
  s.use({.spot = closed,
         .item = "llavecajita",
         .done = "cajaabierta",
         .sound = keyInLock,
         .effect =
             [&s, closed, turning, open, bigKey, boxOpening] {
               closed->alpha = 0;
               turning->alpha = 1;
               s.after(kOpeningSoundMs, [&s, boxOpening] { s.play(boxOpening); });
               // The turning key gives way to the open box and the big key in one step; the closed
               // box is already transparent by then, so only one state of the box shows.
               s.after(kOpenMs, [turning, open, bigKey] {
                 turning->alpha = 0;
                 open->alpha = 1;
                 bigKey->alpha = 1;
               });
             },
         .refusal = &locked,
         .refusalSound = lockedSound});
  s.pickUp({.item = "llavemansion", .taken = "llavetomada", .picture = bigKey, .banner = &found});

  s.exit("diary", {242, 133, 155, 80}, "E04DIARIO");
  s.backArrow("E02CASETA");
}

}  // namespace act1
