/*
 * Keeps an entry of up to four digits and checks it against a code. KeypadLock's constructor makes
 * the display, makeKeys() adds the keys, and each key calls press(), clear() or enter(); all three
 * stop once opened_ is set. press() and clear() change the text and the slot pictures together, so
 * the display follows the entry. labDoor() builds a whole door screen from a LabDoor: display,
 * keys, banners, then the rules that tie them together.
 */
#include "core/patterns/keypad.h"

#include "core/patterns/banner.h"
#include "core/patterns/scene.h"
#include "core/shared.h"
#include "engine/engine.h"

namespace patterns {

namespace {

constexpr double kDigitWidth = 22, kDigitHeight = 25;

// A laboratory grid: three columns and four rows of 52x52 keys, the last
// row holding clear, 0 and enter.
KeypadLayout labGrid(std::array<double, 3> columns, std::array<double, 4> rows, std::array<eng::Vec2, 4> slots) {
  KeypadLayout k;
  auto key = [](double x, double y) { return Box{x, y, 52, 52}; };
  // Digits run left to right, then down: 6 gives column (6 - 1) % 3 = 2 and row (6 - 1) / 3 = 1,
  // which on kLab2Keypad is the key at (390, 87).
  for (int d = 1; d <= 9; ++d) k.digits[d] = key(columns[(d - 1) % 3], rows[(d - 1) / 3]);
  k.digits[0] = key(columns[1], rows[3]);
  k.clear = key(columns[0], rows[3]);
  k.enter = key(columns[2], rows[3]);
  k.slots = slots;
  k.slotXScale = 1.3;
  k.slotYScale = 1.4;
  return k;
}

KeypadLayout safeGrid() {
  KeypadLayout k;
  auto key = [](double x, double y) { return Box{x, y, 42, 36}; };
  // Listed by digit, so 0 comes first although its key is in the bottom row, at y 228.
  k.digits = {key(167, 228), key(115, 97),  key(167, 97),  key(219, 96),  key(115, 141),
              key(167, 141), key(219, 140), key(115, 185), key(168, 185), key(219, 185)};
  k.clear = {277, 140, 68, 36};
  k.enter = {277, 228, 68, 36};
  k.slots = {{{265.5, 48.5}, {290, 48.5}, {314, 48.5}, {338, 48.5}}};
  return k;
}

}  // namespace

const KeypadLayout kSafeKeypad = safeGrid();
const KeypadLayout kLab2Keypad = labGrid({273, 332, 390}, {23, 87, 148, 211},
                                         {{{97, 173}, {124.5, 173}, {152, 173}, {179.5, 173}}});
const KeypadLayout kLab3Keypad = labGrid({273, 332, 390}, {23, 87, 148, 211},
                                         {{{94, 167}, {121.5, 167}, {149, 167}, {176.5, 167}}});
const KeypadLayout kLab4Keypad = labGrid({263, 322, 380}, {19, 83, 145, 207},
                                         {{{89, 169}, {116.5, 169}, {144, 169}, {171.5, 169}}});

std::string digitPicture(int digit) { return "Graficos/e21n" + std::to_string(digit) + ".png"; }

KeypadLock::KeypadLock(Scene& scene, const KeypadLayout& layout) : scene_(scene), layout_(layout) {
  for (int i = 0; i < 4; ++i) {
    auto* slot = scene_.picture(keypadSlotNode(i + 1), digitPicture(0),
                                {layout_.slots[i].x, layout_.slots[i].y, kDigitWidth, kDigitHeight});
    // Scaled from the top-left corner, growing right and down.
    slot->pivot = {0, 0};
    slot->xScale = layout_.slotXScale;
    slot->yScale = layout_.slotYScale;
    slots_[i] = slot;
  }
  keySound_ = scene_.sound("Audio/beep.wav");
  failureSound_ = scene_.sound("Audio/wrong.wav");
}

void KeypadLock::makeKeys(KeypadRules rules) {
  rules_ = std::move(rules);
  // Each handler copies its own d, as the loop variable is gone by the time a key is touched.
  for (int d = 0; d <= 9; ++d) keys_[d] = scene_.hotspot(keypadKeyNode(d), layout_.digits[d], [this, d] { press(d); });
  clearKey_ = scene_.hotspot(kKeypadClearNode, layout_.clear, [this] { clear(); });
  enterKey_ = scene_.hotspot(kKeypadEnterNode, layout_.enter, [this] { enter(); });
}

void KeypadLock::press(int digit) {
  // The size of the entry is also the index of the next slot: after two digits, the third goes to
  // slots_[2]. Stopping at four keeps that index within slots_.
  if (opened_ || digit < 0 || digit > 9 || entry_.size() >= 4) return;
  scene_.play(keySound_);
  slots_[entry_.size()]->file = digitPicture(digit);
  entry_.push_back(static_cast<char>('0' + digit));
}

void KeypadLock::clear() {
  if (opened_) return;
  entry_.clear();
  // An empty entry and a keyed 0 look alike on the display; only entry_ tells them apart.
  for (auto* slot : slots_) slot->file = digitPicture(0);
}

void KeypadLock::enter() {
  if (opened_) return;
  // Compares whole text, so a short entry counts as wrong and leading zeros matter. enter() itself
  // leaves the entry in place after a failure, and with four digits in it press() does nothing
  // until clear().
  bool right = entry_ == rules_.code;
  if (right && (!rules_.gate || rules_.gate())) {
    // A door's success schedules its move: one move, and no key may start
    // another while it is pending.
    opened_ = true;
    if (rules_.success) rules_.success();
  } else if (!right) {
    if (rules_.failure) rules_.failure();
  }
  // The right code while the gate is shut: nothing at all.
}

// ---- The laboratory doors ----

const LabDoor kLab2Door{&kLab2Keypad,
                        "3175",
                        "Codigo incorrecto Acceso Denegado",
                        "Wrong code  Access Denied",
                        "E76LAB2B",
                        Tray::Closes,
                        "E75LAB1"};
const LabDoor kLab3Door{&kLab3Keypad,
                        "2851",
                        "Codigo incorrecto  Acceso Denegado",
                        "Wrong code  Access Denied",
                        "E77LAB3B",
                        Tray::AsItWas,
                        "E76LAB2B"};
const LabDoor kLab4Door{&kLab4Keypad,
                        "7394",
                        "Codigo incorrecto  Acceso Denegado",
                        "Wrong code  Access Denied",
                        "E78LAB4B",
                        Tray::AsItWas,
                        "E77LAB3B"};

void labDoor(Scene& s, const LabDoor& door) {
  s.background();
  KeypadLock& keypad = s.keypad(*door.layout);

  // The hotspots go live with empty rules; enter() reads rules_ at the touch, so the setRules()
  // call below still reaches them.
  keypad.makeKeys();
  // Both bands below both lines, all above the keys.
  BannerBand& failureBand = s.band("failure-band");
  BannerBand& findBand = s.band("access-band");
  // A wrong code leaves a find banner that is still up alone.
  Banner& failure = s.banner(
      {.name = "failure", .lines = {{door.failureEs, door.failureEn}}, .clearsOthers = false, .band = &failureBand});
  Banner& find = s.banner({.name = "access", .lines = {{"Acceso Concedido", "Access Granted"}}, .band = &findBand});
  // The handlers outlive this call, so they capture banner pointers and copies of the door's
  // values.
  Banner* failureBanner = &failure;
  Banner* findBanner = &find;
  eng::Sound wrong = keypad.failureSound();
  std::string room = door.room;
  Tray tray = door.trayBeforeMove;
  KeypadRules rules{.code = door.code};
  rules.success = [&s, failureBanner, findBanner, room, tray] {
    // Takes down a wrong-code banner that is still up before the find banner appears.
    failureBanner->clear();
    findBanner->show();
    s.play(game::sitem);
    s.timedMove(2000, room, eng::Transition::Fade, tray);
  };
  rules.failure = [&s, failureBanner, wrong] {
    failureBanner->show();
    s.play(wrong);
  };
  keypad.setRules(std::move(rules));
  s.backArrow(door.back);
}

}  // namespace patterns
