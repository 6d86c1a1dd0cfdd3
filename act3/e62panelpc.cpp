// The security door's switch panel: four levers, two knobs and a big lever,
// each of two positions, the emergency battery's slot and the start button.
// The controls start in their first position on every visit; the battery
// stays where it was put. Only one setting, with the battery in, opens the
// door (switch_panel.h).

#include "act3/act3.h"
#include "act3/switch_panel.h"

namespace act3 {

using namespace patterns;

namespace {

struct Control {
  const char* name;
  const char* first;  // the picture of the first position, shown on entry
  const char* second;
  Box box;
};

// In drawing order: levers 1 to 4, knob A, knob B, the big lever.
const Control kControls[7] = {
    {"lever-1", "Graficos/e62pvarriba.png", "Graficos/e62pvabajo.png", {100, 0, 52, 104}},
    {"lever-2", "Graficos/e62pvarriba.png", "Graficos/e62pvabajo.png", {171, 0, 52, 104}},
    {"lever-3", "Graficos/e62pvarriba.png", "Graficos/e62pvabajo.png", {235, 0, 52, 104}},
    {"lever-4", "Graficos/e62pvarriba.png", "Graficos/e62pvabajo.png", {303, 0, 52, 104}},
    {"knob-a", "Graficos/e62pmamin.png", "Graficos/e62pmamax.png", {110, 142.5, 92, 48}},
    {"knob-b", "Graficos/e62pmbmin.png", "Graficos/e62pmbmax.png", {307.5, 141.5, 90, 48}},
    {"big-lever", "Graficos/e62pga.png", "Graficos/e62pgb.png", {162.5, 237, 160, 69}},
};

constexpr double kFlipMs = 200;

}  // namespace

void E62PANELPC(Scene& s) {
  s.background();
  // The visit's positions: false is the first position.
  auto& second = s.keep(std::array<bool, 7>{});
  Sound lever = s.sound("Audio/palanca.wav");
  for (int i = 0; i < 7; ++i) {
    const Control& c = kControls[i];
    auto* a = s.picture(std::string(c.name) + "-first", c.first, c.box);
    auto* b = s.picture(std::string(c.name) + "-second", c.second, c.box, Look::Transparent);
    // A touch flips the control once its move has ended; within the 200 ms
    // of a move both pictures take the touch and the two flips cancel.
    auto flip = [&s, &second, i, a, b, lever] {
      s.play(lever);
      second[i] = !second[i];
      Scene::tween(second[i] ? a : b, {.alpha = 0}, {.time = kFlipMs});
      Scene::tween(second[i] ? b : a, {.alpha = 1}, {.time = kFlipMs});
    };
    Scene::onTap(a, flip);
    Scene::onTap(b, flip);
  }
  const bool batteryIn = game::flag("bateriac");
  auto* battery = s.picture("battery", "Graficos/e62bateria.png", {322.5, 229, 64, 47},
                            batteryIn ? Look::Shown : Look::Hidden);

  Banner& batteryRemark = s.banner(
      {.name = "battery-slot",
       .kind = BannerKind::Remark,
       .lines = {{"Una bateria de emergencia puede colocarse aqui", "An emergency power source can be placed here"}},
       .guard = Guard::None,
       .clearsOthers = false});
  Banner& refused = s.banner(
      {.name = "refused-start",
       .lines = {{"No funciona, algo debe de estar mal", "It does not work, something must be wrong"}},
       .guard = Guard::Band,
       .clearsOthers = false});
  batteryRemark.clears(refused);
  refused.clears(batteryRemark);

  if (!batteryIn) {
    auto* slot = s.hotspot("battery-slot", {312, 207, 79, 87});
    s.use({.spot = slot,
           .item = "bateria",
           .done = "bateriac",
           .sound = s.sound("Audio/cbateria.wav"),
           .effect =
               [battery] {
                 battery->alpha = 0;
                 battery->visible = true;
                 Scene::tween(battery, {.alpha = 1}, {.time = 300});
               },
           .refusal = &batteryRemark});
  }

  Sound wrong = s.sound("Audio/wrong.wav");
  s.hotspot("start", {118, 207, 60, 87}, [&s, &second, wrong, &refused] {
    SwitchPanelSetting setting;
    for (int i = 0; i < 4; ++i) setting.leverDown[i] = second[i];
    setting.knobAMax = second[4];
    setting.knobBMax = second[5];
    setting.bigLeverB = second[6];
    if (panelOpensDoor(setting, game::flag("bateriac"))) {
      game::set("portona", 1);
      // The change stops the touch: the big lever under the button stays put.
      s.go("E61PORTONC", Transition::Fade, Tray::AsItWas);
      return;
    }
    s.play(wrong);
    refused.show();
  });
  s.backArrow("E61PORTONC");
}

}  // namespace act3
