// The painting in the attic, close up: a figure whose four limbs each show
// up, down or both ways at once, and a lock of three bolts with a selector.
// A limb change opens the bolt the selector points at when the figure
// stands in that bolt's pose; with the third bolt open the painting gives
// way to the treasure map behind it.

#include <array>
#include <string>

#include "act1/act1.h"

namespace act1 {

using namespace patterns;
using pose::Limb;
using pose::Way;

namespace {

constexpr std::array<Field, 3> kBoltFields{"lock1a", "lock2a", "lock3a"};
constexpr std::array<double, 3> kBoltY{67, 135, 200.5};
constexpr double kBoltClosedX = 398, kBoltOpenX = 363;
constexpr double kSelectorX = 374.5;

// One limb's three pictures (both, up, down), all at one place.
struct LimbPictures {
  Limb limb;
  const char* name;
  std::array<const char*, 3> files;
  Box box;
};

// In drawing order: the legs, then the arms over them.
const std::array<LimbPictures, 4> kLimbs{{
    {Limb::LeftLeg,
     "left-leg",
     {"Graficos/e35piambas.png", "Graficos/e35piarriba.png", "Graficos/e35piabajo.png"},
     {70, 164.5, 124, 156}},
    {Limb::RightLeg,
     "right-leg",
     {"Graficos/e35pdambas.png", "Graficos/e35pdarriba.png", "Graficos/e35pdabajo.png"},
     {125.5, 138.5, 146, 182}},
    {Limb::LeftArm,
     "left-arm",
     {"Graficos/e35biambos.png", "Graficos/e35biarriba.png", "Graficos/e35biabajo.png"},
     {31.5, 36, 137, 102}},
    {Limb::RightArm,
     "right-arm",
     {"Graficos/e35bdambos.png", "Graficos/e35bdarriba.png", "Graficos/e35bdabajo.png"},
     {194, 36.5, 135, 102}},
}};
constexpr std::array<const char*, 3> kWayNames{"both", "up", "down"};

}  // namespace

void E35OSPREL(Scene& s) {
  s.background();
  bool solved = game::flag("dabierto");

  std::array<eng::Image*, 3> bolts{};
  for (int i = 0; i < 3; ++i)
    bolts[i] = s.picture("bolt-" + std::to_string(i + 1), "Graficos/e35slider.png",
                         {game::flag(kBoltFields[i]) ? kBoltOpenX : kBoltClosedX, kBoltY[i], 71, 22});
  s.picture("lock-panel", "Graficos/e35panel.png", {352.5, 2, 128, 259});
  auto& selector = s.keep(pose::Selector::Top);
  auto* selectorPicture = s.picture("selector", "Graficos/e35selector.png",
                                    Box::centred(kSelectorX, pose::selectorCentreY(selector), 54, 48));

  // pictures[limb][way], every limb showing both ways at first.
  auto& figure = s.keep(pose::Figure{});
  auto& pictures = s.keep(std::array<std::array<eng::Image*, 3>, 4>{});
  for (const LimbPictures& l : kLimbs)
    for (int way = 0; way < 3; ++way)
      pictures[static_cast<int>(l.limb)][way] = s.picture(std::string(l.name) + "-" + kWayNames[way], l.files[way],
                                                          l.box, way == 0 ? Look::Shown : Look::Transparent);

  auto* mapFrame = s.picture("map-frame", "Graficos/e35fmapa.png", {52.5, 52, 254, 250}, shownWhen("dabierto"));
  auto* mapPiece = s.picture("map-piece", "Graficos/e35mapap.png", {101, 117, 167, 112}, shownWhen("dabierto"));
  Scene::onTap(mapPiece, [&s] { s.leave("E36MAPA"); });
  Sound step = s.sound("Audio/tile.wav");
  Sound boltSound = s.sound("Audio/palanca.wav");

  // A bolt slides open; when the third has slid, the painting gives way to the map.
  auto openBolt = [&s, boltSound, bolts, mapFrame, mapPiece](int n) {
    game::set(kBoltFields[n - 1], 1);
    s.play(boltSound);
    Scene::tween(bolts[n - 1], {.x = kBoltOpenX}, {.time = 300, .onComplete = [&s, mapFrame, mapPiece] {
                                                     for (Field f : kBoltFields)
                                                       if (!game::flag(f)) return;
                                                     s.play(game::sitem);
                                                     game::set("dabierto", 1);
                                                     Scene::tween(mapFrame, {.alpha = 1}, {.time = 200});
                                                     Scene::tween(mapPiece, {.alpha = 1}, {.time = 200});
                                                   }});
  };
  auto boltCheck = [&figure, &selector, openBolt] {
    std::array<bool, 3> open{};
    for (int i = 0; i < 3; ++i) open[i] = game::flag(kBoltFields[i]);
    if (auto n = pose::boltThatOpens(figure, pose::selectorCentreY(selector), open)) openBolt(*n);
  };
  // A tap swaps the limb's picture for its next way; the step sound and the
  // bolt check come when the swap has ended.
  auto tapLimb = [&s, &figure, &pictures, step, boltCheck](Limb limb) {
    auto& limbPictures = pictures[static_cast<int>(limb)];
    Way old = figure[limb];
    figure[limb] = pose::next(old);
    Scene::tween(limbPictures[static_cast<int>(old)], {.alpha = 0}, {.time = 100});
    Scene::tween(limbPictures[static_cast<int>(figure[limb])], {.alpha = 1},
                 {.time = 100, .onComplete = [&s, step, boltCheck] {
                    s.play(step);
                    boltCheck();
                  }});
  };

  if (!solved) {
    // An arm's pictures lie on one another: only the one of its present way
    // answers, so that a tap during a swap moves the arm once.
    for (Limb arm : {Limb::LeftArm, Limb::RightArm})
      for (int way = 0; way < 3; ++way)
        Scene::onTap(pictures[static_cast<int>(arm)][way], [&figure, tapLimb, arm, way] {
          if (static_cast<int>(figure[arm]) == way) tapLimb(arm);
        });
    Scene::onTap(selectorPicture, [&s, &selector, selectorPicture, step] {
      selector = pose::next(selector);
      Box at = Box::centred(kSelectorX, pose::selectorCentreY(selector), 54, 48);
      selectorPicture->placeAt(at.x, at.y);
      s.play(step);
    });
    s.hotspot("right-leg", {178, 167, 98, 138}, [tapLimb] { tapLimb(Limb::RightLeg); });
    s.hotspot("left-leg", {85, 167, 93, 138}, [tapLimb] { tapLimb(Limb::LeftLeg); });
  }
  s.backArrow("E34CUARTOS");
}

}  // namespace act1
