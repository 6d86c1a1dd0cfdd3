#pragma once

// Items between a scene and the tray: the item pick-up (a scene gives an
// item when its picture is touched), the item use (a scene takes the item
// selected in the tray when a spot is touched) and the item balloon (a
// one-time speech balloon pointing at the tray toggle or the notebook).
//
// From E03INTCASETA:
//
//   auto* bigKey = s.picture("big-key", "Graficos/E03Llavecajita.png", kBox, shownWhen("cajaabierta"));
//   Banner& found = s.banner({.name = "bigger-key-found",
//                             .lines = {{"He encontrado una llave mas grande", "I have found a bigger key"}},
//                             .holdMs = 2000});
//   s.use({.spot = closed, .item = "llavecajita", .done = "cajaabierta", .sound = keyInLock,
//          .effect = [...] { ... }, .refusal = &locked, .refusalSound = lockedSound});
//   s.pickUp({.item = "llavemansion", .taken = "llavetomada", .picture = bigKey, .banner = &found});
//
// Item stems and field names are checked when the game is built.

#include <functional>
#include <string>
#include <vector>

#include "core/fields.h"
#include "core/inventory/items.h"
#include "core/patterns/box.h"
#include "engine/audio/audio.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace patterns {

class Banner;
class Scene;

// ---- Item pick-up ----

// Designated initialisers follow this order.
struct PickUpSpec {
  game::ItemStem item;           // stem: its held field is stem + "ei"
  game::Field taken;             // the taken field
  eng::Node* picture = nullptr;  // the item's picture, made by the scene at its place
  Banner* banner = nullptr;      // the find banner
  double fadeMs = 100;           // the picture's fade-out; 0 hides it at once
  eng::Node* touch = nullptr;    // what takes the touch, when not the picture itself
  bool takenWhenFaded = false;   // the taken field is set when the fade ends
  std::function<bool()> gate{};  // the pick-up acts only while this holds
  eng::Sound chime{};            // empty: the shared item chime
  std::function<void()> also{};  // the instance's own steps (the balloon)
};

class PickUp {
 public:
  // At build: with the taken field 1 the picture is hidden and has no
  // action; with 0 it gets the pick-up action.
  PickUp(Scene& scene, PickUpSpec spec);

  // The pick-up, as a touch on the picture runs it: chime, find banner,
  // fade-out, taken and held fields 1, the tray opened. It runs once per
  // visit; a closed gate does nothing.
  void take();
  bool takenNow() const { return done_; }
  const PickUpSpec& spec() const { return spec_; }

 private:
  Scene& scene_;
  PickUpSpec spec_;
  bool done_ = false;
};

// ---- Item use ----

// A second item with its own answer at the same spot, tested in order
// before the refusal.
struct ItemAnswer {
  game::ItemStem item;
  std::function<void()> answer;
};

// Designated initialisers follow this order.
struct UseSpec {
  eng::Node* spot = nullptr;               // a hotspot, or the picture that serves as one
  game::ItemStem item;                     // the accepted item's stem
  game::Field done = game::Field::none();  // the done field, if the use has one
  eng::Sound sound{};                      // the use sound
  std::function<void()> effect{};          // state pictures swapped, animations, a new hotspot
  Banner* refusal = nullptr;               // the remark that names what is missing
  eng::Sound refusalSound{};
  bool refusalSoundWithBanner = false;  // the sound only when the remark starts (inside its guard)
  std::vector<ItemAnswer> answers{};    // other items with their own answer, before the refusal
  std::function<void()> refuse{};       // a refusal of the scene's own, in place of the banner and sound
  bool switchesOff = true;              // the spot takes no more touches after the use
};

class ItemUse {
 public:
  // At build: with the done field 1 the spot has no action (the scene
  // draws the done state); with 0 it gets the use action.
  ItemUse(Scene& scene, UseSpec spec);

  // A touch on the spot: the first case that holds acts.
  //  1. The accepted item is selected: the use sound, the effect, the done
  //     field 1, the item removed, the tray closed, the spot switched off.
  //  2. An answered item is selected: its answer.
  //  3. Otherwise the refusal; the selection and the tray stay as they were.
  void touch();
  bool usedNow() const { return used_; }
  const UseSpec& spec() const { return spec_; }

 private:
  Scene& scene_;
  UseSpec spec_;
  bool used_ = false;
};

// ---- Item balloon ----

struct BalloonSpec {
  eng::Vec2 centre;
  double xScale = 1, yScale = 1;  // the lion's is turned upside down (yScale -1)
  std::string captionKey;         // text-table key of the caption
  double captionSize = 20;
  eng::Vec2 captionCentre;
  double delayMs = 0, fadeMs = 300;
};

inline constexpr const char* kBalloonNode = "balloon";
inline constexpr const char* kBalloonCaptionNode = "balloon-caption";

// The two balloons of the game.
extern const BalloonSpec kLionBalloon;   // E00LEON: points down at the tray toggle
extern const BalloonSpec kDiaryBalloon;  // E04DIARIO: below the notebook button

class Balloon {
 public:
  // Makes the balloon and its caption at alpha 0.
  Balloon(Scene& scene, const BalloonSpec& spec);
  // Both fade in together after the delay and stay for the visit.
  void show();
  eng::Image* picture() const { return picture_; }
  eng::Text* caption() const { return caption_; }

 private:
  BalloonSpec spec_;
  eng::Image* picture_ = nullptr;
  eng::Text* caption_ = nullptr;
};

}  // namespace patterns
