// The old computer behind the passage's panels. Its start screen offers the
// terminal, which with the micro-chip in its slot releases the steel door on
// the upper floor; a help screen, photographed into the notebook; and the
// progress report, a document page.

#include <array>

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E17COMPUTADORA(Scene& s) {
  s.background();
  auto* chip = s.picture("chip", "Graficos/e17chip.png", {310, 190, 109, 65}, shownWhen("chipcolocado"));
  // The four screens are drawn from (154,4), stretched from that corner.
  auto screen = [&s](const char* name, const char* es, const char* en, Look look) {
    auto* image = s.picture(name, pictureInLanguage(es, en), {154, 4, 232, 189}, look);
    image->pivot = {0, 0};
    image->xScale = 1.05;
    image->yScale = 1.1;
    return image;
  };
  auto* start = screen("start-screen", "Graficos/e17inicioe.png", "Graficos/e17inicioi.png", Look::Shown);
  auto* noChip = screen("terminal-no-chip", "Graficos/e17terminalne.png", "Graficos/e17terminalni.png",
                        Look::Transparent);
  auto* withChip = screen("terminal-chip", "Graficos/e17terminalse.png", "Graficos/e17terminalsi.png",
                          Look::Transparent);
  auto* help = screen("help-screen", "Graficos/e17ayudae.png", "Graficos/e17ayudai.png", Look::Transparent);
  auto* notice = s.picture("release-notice", pictureInLanguage("Graficos/e17abiertoe.png", "Graficos/e17abiertoi.png"),
                           {189, 86, 180, 51}, Look::Transparent);
  Banner& emptySlot = s.banner(
      {.name = "empty-slot",
       .kind = BannerKind::Remark,
       .lines = {{"La computadora tiene una ranura vacia", "The computer has an empty slot"}}});
  Sound beep = s.sound("Audio/pcbip.wav");
  Sound chipIn = s.sound("Audio/schip.mp3");
  Sound button = s.sound("Audio/ubip.wav");

  auto* slot = s.hotspot("chip-slot", {320, 200, 90, 50});
  auto* terminalItem = s.hotspot("terminal-item", {161, 48, 225, 44});
  auto* helpItem = s.hotspot("help-item", {159, 102, 227, 40});
  auto* reportItem = s.document("report-item", {169, 153, 218, 39}, "EP08AVANCE1", beep);
  CluePhoto& photo = s.cluePhoto("pista2a");
  s.backArrow("E16LIBRERO", {.before = [] {
                if (game::flag("chipcolocado")) game::inventario().vremover();
              }});

  s.use({.spot = slot,
         .item = "chip",
         .done = "chipcolocado",
         .sound = chipIn,
         .effect = [chip] { Scene::tween(chip, {.alpha = 1}, {.time = 100}); },
         .refusal = &emptySlot});

  // The menu acts only while the start screen is up.
  std::array<eng::Node*, 3> items{terminalItem, helpItem, reportItem};
  auto menu = [items](bool live) {
    for (auto* item : items) live ? Scene::switchOn(item) : Scene::switchOff(item);
  };
  auto swap = [](eng::Node* from, eng::Node* to, std::function<void()> done = {}) {
    Scene::tween(from, {.alpha = 0}, {.time = 100});
    Scene::tween(to, {.alpha = 1}, {.time = 100, .onComplete = std::move(done)});
  };
  // A screen that leads back: one beep, then the start screen and the menu again.
  auto leadsBack = [&s, start, beep, menu, swap](eng::Image* shown) {
    Scene::onTap(shown, [&s, shown, start, beep, menu, swap] {
      Scene::switchOff(shown);  // one beep however often it is touched
      s.play(beep);
      swap(shown, start, [menu] { menu(true); });
    });
  };
  leadsBack(noChip);
  leadsBack(help);

  Scene::onTap(terminalItem, [&s, start, noChip, withChip, notice, beep, button, menu, swap] {
    s.play(beep);
    menu(false);
    if (!game::flag("chipcolocado")) {
      Scene::switchOn(noChip);
      swap(start, noChip);
      return;
    }
    swap(start, withChip);
    // The terminal with the chip has no way back: it stays until the player leaves.
    s.hotspot("terminal-button", {169, 163, 218, 39}, [&s, notice, button] {
      s.play(button);
      Scene::tween(notice, {.alpha = 1}, {.time = 500});
      game::set("paabierta", 1);
    });
  });
  Scene::onTap(helpItem, [&s, start, help, beep, menu, swap, &photo] {
    s.play(beep);
    menu(false);
    Scene::switchOn(help);
    swap(start, help);
    photo.take();
  });
}

}  // namespace act1
