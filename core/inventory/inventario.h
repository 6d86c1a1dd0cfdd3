#pragma once

// The inventory overlay: built once at start-up above every screen and kept
// for the whole run. It holds the tray toggle (bottom left), the tray of six
// item slots that slides up from below the canvas, the label band that names
// the selected item, the notebook button (top left), the menu button (bottom
// right) and a black band below the canvas. It also keeps the selection: at
// most one held item is selected at a time, and scenes read the selection
// flags (`llavecajitaes`) to accept an item.

#include <array>
#include <string>
#include <string_view>

#include "core/inventory/items.h"
#include "engine/audio/audio.h"
#include "engine/node.h"
#include "engine/scenes.h"

namespace eng {
class Engine;
}

namespace game {

class Inventario : public eng::Group {
 public:
  // Places, as the tray and the label band rest closed and open.
  static constexpr double kTrayTopClosed = 320, kTrayTopOpen = 256;
  static constexpr double kBandTopClosed = 306, kBandTopOpen = 240;
  static constexpr double kMoveMs = 200;
  static constexpr double kFadeMs = 500;
  static constexpr const char* kTraySound = "Audio/SInventario.wav";

  // What the overlay shows of one item.
  struct ItemView {
    eng::Image* normal = nullptr;
    eng::Image* highlighted = nullptr;
    eng::Text* label = nullptr;
    eng::Image* background = nullptr;  // the shared one, or the chip's or the shovel's own
  };

  // Builds the overlay (`Minventario`); start-up calls it once.
  void build(eng::Engine& engine);

  // Opens the tray: refresh, tray sound, open icon, tray and labels up.
  void abrirmanual();
  // Closes the tray without a sound: closing deselection, closed icon, tray
  // and labels down.
  void cierremanual();
  // Shows or hides the toggle, the tray, the label band and the buttons; the
  // bottom band stays.
  void mostrari();
  void esconderi();
  // Sets every label from `idioma` ("en" English, "es" Spanish, else as it was).
  void idiomaI();

  // Takes an item out of the tray: icons hidden, held field 0, not selected.
  void remover(std::string_view stem);
  // Clears the chip's selection once it has been placed in the computer.
  void vremover();
  // Whether the item is selected (its flag, the stem followed by "es").
  bool selected(std::string_view stem) const;

  // The named removers and selection flags of every item.
#define MANOR_ITEM_NAMES(stem, ...) \
  void remover##stem() { remover(#stem); } \
  bool stem##es() const { return selected(#stem); }
  MANOR_ITEMS(MANOR_ITEM_NAMES)
#undef MANOR_ITEM_NAMES
  // The worn suit has a flag but no item: it is never selected.
  bool trajees() const { return false; }

  // ---- State, as the overlay shows it ----
  bool isOpen() const;  // the open icon is the opaque one
  // Open and no longer moving: only then do the item icons take a touch.
  bool restsOpen() const;
  bool isShown() const;  // shown (mostrari) rather than hidden (esconderi)
  bool freeToSelect() const { return free_; }
  const ItemView& view(std::string_view stem) const;
  eng::Image* closedIcon() const { return closedIcon_; }
  eng::Image* openIcon() const { return openIcon_; }
  eng::Group* tray() const { return tray_; }
  eng::Group* labelBand() const { return band_; }
  eng::Image* notebookButton() const { return notebookButton_; }
  eng::Image* menuButton() const { return menuButton_; }
  // The label band's y with the tray closed and open.
  double bandClosedY() const { return bandClosedY_; }
  double bandOpenY() const { return bandOpenY_; }

 private:
  void refresh();
  void closingDeselection();
  void select(int index);
  void deselect(int index);
  bool anySelected() const;
  void showOpen();
  void showClosed();
  void playTraySound();
  void leaveTo(const std::string& screen, eng::Transition transition);
  void fade(eng::Node* node, double alpha);
  // Widens (and heightens) a label's background to hold its words.
  static void fitBackground(ItemView& v);
  // What mostrari and esconderi switch together.
  std::array<eng::Node*, 5> switchable() const;

  eng::Engine* engine_ = nullptr;
  eng::Sound traySound_;
  eng::Image* closedIcon_ = nullptr;
  eng::Image* openIcon_ = nullptr;
  eng::Group* tray_ = nullptr;
  eng::Group* band_ = nullptr;
  eng::Image* sharedBackground_ = nullptr;  // ifondon
  eng::Image* chipBackground_ = nullptr;    // ifondoc
  eng::Image* shovelBackground_ = nullptr;  // ifondop
  eng::Group* buttons_ = nullptr;
  eng::Image* notebookButton_ = nullptr;
  eng::Image* menuButton_ = nullptr;
  eng::Rect* bottomBand_ = nullptr;
  double bandX_ = 250, bandClosedY_ = 0, bandOpenY_ = 0;
  std::array<ItemView, kItemCount> views_{};
  std::array<bool, kItemCount> selected_{};
  bool free_ = true;
};

// Builds the overlay once into the stage's content layer (`Minventario`).
Inventario& Minventario(eng::Engine& engine);
// The overlay of the running game. Only valid after start-up has built it.
Inventario& inventario();
bool hasInventario();

}  // namespace game
