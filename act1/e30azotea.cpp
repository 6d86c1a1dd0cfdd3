// The roof room: an old film projector that takes the used bulb and the
// film, both at one spot and in either order, and then casts the safe's
// code on the screen, digit by digit, and photographs its last frame into
// the notebook. The door to the attic rooms opens only from their side.

#include <array>
#include <string>
#include <vector>

#include "act1/act1.h"

namespace act1 {

using namespace patterns;
namespace pj = projector;

void E30AZOTEA(Scene& s) {
  s.background();
  std::array<eng::Image*, pj::kFrames> frames{};
  for (int i = 0; i < pj::kFrames; ++i)
    frames[i] = s.picture("frame-" + std::to_string(i + 1), pj::framePicture(i), {156.5, 4, 181, 182},
                          Look::Transparent);
  auto* openDoor = s.picture("open-door", "Graficos/e30pabierta.png", {17.5, 100.5, 51, 82},
                             shownWhen("pcuartoa", Look::Hidden));
  s.picture("projector", "Graficos/e30proyector.png", {320, 69, 156, 251});
  auto* bulb = s.picture("fitted-bulb", "Graficos/e30bombillo.png", {339.5, 158.5, 30, 28},
                         shownWhen("bombillocolocado"));
  auto* bulbHint = s.picture("bulb-hint", "Graficos/e30tbombillo.png", {334.5, 153, 37, 36});
  auto* film = s.picture("fitted-film", "Graficos/e30film.png", {410, 81.5, 58, 95}, shownWhen("filmcolocado"));
  auto* filmHint = s.picture("film-hint", "Graficos/e30tfilm.png", {405, 76, 68, 94});

  auto remark = [&s](const char* name, std::vector<BannerLine> lines, double hold, double delay) -> Banner& {
    return s.banner({.name = name,
                     .kind = BannerKind::Remark,
                     .lines = std::move(lines),
                     .holdMs = hold,
                     .guard = Guard::Band,
                     .delayMs = delay});
  };
  Banner& nothing = remark("nothing-fitted",
                           {{"Este viejo proyector parece funcionar pero", "This old projector seems to be working"},
                            {"le falta un bombillo y no tiene ningun film", "but it needs a new bulb and has no film"}},
                           6000, 300);
  Banner& noFilm = remark("film-missing", {{"Aun le falta un film para funcionar", "It still needs a film to work"}},
                          3000, 300);
  Banner& noBulb = remark("bulb-missing",
                          {{"Aun le falta un bombillo para funcionar", "It still needs a new bulb to work"}}, 3000,
                          300);
  Banner& locked = remark("door-locked",
                          {{"Esta puerta esta cerrada , parece que", "This door is locked, and it seems that it"},
                           {"solo puede abrirse desde el otro lado", "can only be opened from the other side"}},
                          4000, 0);
  // The locked door's remark and the projector's never show together.
  for (Banner* b : {&nothing, &noFilm, &noBulb}) {
    locked.clears(*b);
    b->clears(locked);
  }

  Sound lockedSound = s.sound("Audio/cerrada.wav");
  // Loaded whole: a stream would take the device's one stream from the house music.
  Sound running = s.sound("Audio/projector.wav");
  Sound bip = s.sound("Audio/bip.wav");
  Sound click = s.sound("Audio/ccaballero.wav");
  s.ownsChannel(pj::kBipChannel);
  s.ownsChannel(pj::kSoundChannel);

  // Whether a touch runs the projector, and whether the scene has been left:
  // a projection pending or under way then does nothing more.
  struct Run {
    bool attached = false;
    bool cancelled = false;
  };
  Run& run = s.keep(Run{.attached = game::flag("bombillocolocado") && game::flag("filmcolocado")});
  s.onExit([&run] { run.cancelled = true; });
  auto going = [&s, &run] { return !run.cancelled && s.live(); };

  if (!game::flag("pcuartoa")) {
    s.hotspot("door", {21, 101, 46, 70}, [&s, lockedSound, &locked] {
      s.play(lockedSound);
      locked.show();
    });
  } else {
    Scene::onTap(openDoor, [&s] { s.leave("E34CUARTOS"); });
  }
  auto* spot = s.hotspot("projector-spot", {337, 65, 143, 190});
  CluePhoto& photo = s.cluePhoto("pista4b");
  s.exit("stairs", {0, 183, 104, 73}, "E24HABITACIONES", {.sound = s.sound("Audio/pasos.wav")});

  // The bulb and the film, each fitted when it is the item selected: the
  // first remark goes, the click, the item shows in place and its marker
  // dims for a moment.
  auto fitting = [&s, click, &nothing](ItemStem item, Field done, eng::Image* fitted, eng::Image* hint) -> ItemUse& {
    return s.use({.item = item,
                  .done = done,
                  .sound = click,
                  .effect =
                      [&nothing, fitted, hint] {
                        nothing.clear();
                        hint->alpha = 0;
                        Scene::tween(fitted, {.alpha = 1}, {.time = 100, .delay = 100});
                        Scene::tween(hint, {.alpha = 1}, {.time = 500, .delay = 1500});
                      },
                  .refuse = [] {},
                  .switchesOff = false});
  };
  ItemUse& fitBulb = fitting("bombillo", "bombillocolocado", bulb, bulbHint);
  ItemUse& fitFilm = fitting("film", "filmcolocado", film, filmHint);

  // The remark that names what is still missing; both markers dim while it is up.
  auto remarkNow = [&s, click, bulbHint, filmHint, &nothing, &noFilm, &noBulb] {
    bool hasBulb = game::flag("bombillocolocado"), hasFilm = game::flag("filmcolocado");
    if (hasBulb && hasFilm) return;
    s.play(click);
    Banner& chosen = !hasBulb && !hasFilm ? nothing : !hasFilm ? noFilm : noBulb;
    if (!chosen.ready()) return;
    for (eng::Image* hint : {bulbHint, filmHint}) {
      hint->alpha = 0;
      Scene::tween(hint, {.alpha = 1}, {.time = 500, .delay = chosen.spec().holdMs});
    }
    chosen.show();
  };

  // One cue of the projection (the table in projector_run.h).
  auto cue = [&s, frames, bip, going, &photo](const pj::Cue& c) {
    if (!going()) return;
    if (c.bip == pj::Bip::AnyChannel) s.play(bip);
    if (c.bip == pj::Bip::OwnChannel) s.playOn(pj::kBipChannel, bip);
    auto then = [frames, going, &photo, whenDone = c.whenDone] {
      if (!going()) return;
      if (whenDone == pj::Then::CluePhoto) photo.take();
      if (whenDone == pj::Then::ClearAllFrames)
        for (eng::Image* f : frames) f->alpha = 0;
    };
    if (c.fadeMs <= 0) {
      frames[c.frame]->alpha = c.alpha;
      then();
    } else {
      Scene::tween(frames[c.frame], {.alpha = c.alpha}, {.time = c.fadeMs, .onComplete = then});
    }
  };
  // The run: the click, and two seconds later the projection starts. A
  // start while frames are still on the screen restarts the sound and casts
  // nothing more.
  auto project = [&s, click, running, frames, going, cue] {
    s.play(click);
    s.after(pj::kStartDelayMs, [&s, running, frames, going, cue] {
      if (!going()) return;
      game::set("vactivado", 1);
      s.playOn(pj::kSoundChannel, running, pj::kSoundRepeats);
      if (frames[0]->alpha != 0) return;
      for (const pj::Cue& c : pj::kCues) {
        if (c.atMs <= 0) cue(c);
        else s.after(c.atMs, [cue, c] { cue(c); });
      }
    });
  };

  // The one spot, in this order: the bulb, the film, the remark, the run.
  // The run that a fitting arms acts from the next touch on.
  Scene::onTap(spot, [&s, &run, &fitBulb, &fitFilm, remarkNow, project] {
    bool runs = run.attached;
    fitBulb.touch();
    fitFilm.touch();
    if (!run.attached && game::flag("bombillocolocado") && game::flag("filmcolocado")) {
      s.play(game::sitem);
      run.attached = true;
    }
    remarkNow();
    if (runs) project();
  });
}

}  // namespace act1
