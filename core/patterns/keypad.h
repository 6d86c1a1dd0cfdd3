#pragma once

// The keypad lock: ten digit keys, a clear key and an enter key laid as
// invisible hotspots over the keys of the background, and a display of four
// digit pictures. Up to four digits are keyed; enter compares the entry, as
// text, with the lock's code.
//
// A scene makes the display with `Scene::keypad(layout)` where its pictures
// go, and the keys with `makeKeys(rules)` where its hotspots go.

#include <array>
#include <functional>
#include <string>

#include "core/patterns/box.h"
#include "core/patterns/scene.h"
#include "engine/audio/audio.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace patterns {

class Scene;

struct KeypadLayout {
  std::array<Box, 10> digits;  // the key of digit d at index d
  Box clear;
  Box enter;
  std::array<eng::Vec2, 4> slots;         // top-left corners of the display
  double slotXScale = 1, slotYScale = 1;  // growing right and down from the corner
};

// The four instances' grids and displays.
extern const KeypadLayout kSafeKeypad;  // E21CAJAFA
extern const KeypadLayout kLab2Keypad;  // E76LAB2A
extern const KeypadLayout kLab3Keypad;  // E77LAB3A
extern const KeypadLayout kLab4Keypad;  // E78LAB4A

// The names of the lock's objects: the display's slots "digit-1" to
// "digit-4", the keys "key-0" to "key-9", "clear" and "enter".
inline std::string keypadSlotNode(int slot) { return "digit-" + std::to_string(slot); }
inline std::string keypadKeyNode(int digit) { return "key-" + std::to_string(digit); }
inline constexpr const char* kKeypadClearNode = "clear";
inline constexpr const char* kKeypadEnterNode = "enter";

// The picture of a digit, shared by all four instances.
std::string digitPicture(int digit);

struct KeypadRules {
  std::string code;              // four digit characters
  std::function<bool()> gate{};  // must hold for the right code; null: none
  std::function<void()> success{};
  std::function<void()> failure{};
};

class KeypadLock {
 public:
  // Makes the four slots showing 0 and loads the key and failure sounds.
  KeypadLock(Scene& scene, const KeypadLayout& layout);

  // Makes the twelve key hotspots, live.
  void makeKeys(KeypadRules rules = {});
  // The code, gate and outcomes, for a scene that makes what they use
  // (banners above the keys) after the keys.
  void setRules(KeypadRules rules) { rules_ = std::move(rules); }

  // The three touch actions. Once the right code has been taken (its
  // success has run) the lock is open for the rest of the visit: every key
  // is dead, so a second enter cannot run the success again.
  void press(int digit);  // silent and without effect at four digits
  void clear();           // empty entry, 0000, no sound
  void enter();           // success, failure, or nothing (right code, gate shut)
  bool opened() const { return opened_; }

  const std::string& entry() const { return entry_; }
  int count() const { return static_cast<int>(entry_.size()); }
  eng::Image* slot(int i) const { return slots_[i]; }
  eng::Rect* key(int digit) const { return keys_[digit]; }
  eng::Rect* clearKey() const { return clearKey_; }
  eng::Rect* enterKey() const { return enterKey_; }
  eng::Sound keySound() const { return keySound_; }
  eng::Sound failureSound() const { return failureSound_; }

 private:
  Scene& scene_;
  KeypadLayout layout_;
  KeypadRules rules_;
  std::array<eng::Image*, 4> slots_{};
  std::array<eng::Rect*, 10> keys_{};
  eng::Rect* clearKey_ = nullptr;
  eng::Rect* enterKey_ = nullptr;
  std::string entry_;
  bool opened_ = false;
  eng::Sound keySound_;
  eng::Sound failureSound_;
};

// ---- The three laboratory doors ----

// Each door is a keypad lock with the same banners, times and sounds; these
// are its own values.
struct LabDoor {
  const KeypadLayout* layout;
  const char* code;
  const char* failureEs;
  const char* failureEn;
  const char* room;     // behind the door: the timed move's target
  Tray trayBeforeMove;  // the first door closes the tray, the others leave it
  const char* back;     // the back arrow's parent
};

extern const LabDoor kLab2Door;  // E76LAB2A
extern const LabDoor kLab3Door;  // E77LAB3A
extern const LabDoor kLab4Door;  // E78LAB4A

// Builds a laboratory door screen into the scene: the background, the
// display, the twelve keys, the failure and find banners above them, and
// the back arrow.
void labDoor(Scene& s, const LabDoor& door);

// The safe's values (its success and failure are the scene's own).
inline constexpr const char* kSafeCode = "5917";

}  // namespace patterns
