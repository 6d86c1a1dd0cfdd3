/*
 * Registers a small test screen whose builder makes every object anew. A tap on the box raises the
 * count, rewrites the label and starts a quarter turn; the reload hotspot changes to this same
 * screen, which builds it again with the count at 0.
 */
#include "demo/demo_screen.h"

#include <memory>
#include <string>

#include "engine/engine.h"

namespace demo {

void registerDemoScreen(eng::Engine& engine) {
  engine.scenes().add(kScreenName, [] {
    auto group = eng::Group::create();
    group->addRect(480, 320, eng::Color::rgb255(40, 60, 90));

    auto* box = group->addImage("Graficos/demo_box.png", 80, 80);
    box->name = "box";
    // With the anchor in the middle, the box turns about its own centre.
    box->anchor = {0.5, 0.5};
    box->placeAt(240, 150);

    auto* label = group->add<eng::Text>("Taps: 0", eng::Font{"text", 20}, eng::Color{1, 1, 1, 1});
    label->placeAt(240, 260);

    // Visit state: lives with the screen and starts afresh on every build.
    auto taps = std::make_shared<int>(0);
    // The counter is captured as a shared pointer because the handler outlives this builder call.
    box->onTap([box, label, taps] {
      ++*taps;
      label->setText("Taps: " + std::to_string(*taps));
      eng::tween(box, {.rotation = box->rotation + 90}, {.time = 300});
    });

    auto* reload = group->addHotspot(400, 0, 80, 60);
    reload->name = "reload";
    reload->onTap([] { eng::engine().scenes().change(kScreenName, eng::Transition::Fade); });
    return group;
  });
}

}  // namespace demo
