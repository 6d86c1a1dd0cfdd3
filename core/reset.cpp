#include "core/reset.h"

#include "core/fields.h"
#include "core/game_state.h"
#include "core/inventory/inventario.h"
#include "core/inventory/items.h"
#include "core/language.h"
#include "core/save_file.h"
#include "engine/engine.h"

namespace game {

namespace {

// Every item out of the tray, in the order of the held fields. The suit's
// field has no item and keeps its value.
void removeEveryItem(Inventario& inv) {
  for (int pos = kFirstHeldField; pos <= kLastHeldField; ++pos) {
    std::string_view field = savedField(pos).name;
    std::string_view stem = field.substr(0, field.size() - 2);
    if (itemIndex(stem) >= 0) inv.remover(stem);
  }
}

}  // namespace

void reiniciarestado() {
  // 1. Every saved field but the held ones, in save order, as numbers and texts.
  state().setDefaultsExceptHeld();
  // 2. The language again; the code goes to the console where it was read.
  std::string code = chooseLanguageFromDevice();
  if (eng::engine().services().platformName() != "Android") eng::engine().log(code);
  // 3. The labels in that language.
  auto& inv = inventario();
  inv.idiomaI();
  // 4. Every item out of the tray.
  removeEveryItem(inv);
  // 5. The tray closed, which also ends any selection left over.
  inv.cierremanual();
  // 6. The save line written.
  guardarestado();
}

void startNewGame() {
  auto& inv = inventario();
  removeEveryItem(inv);
  state().setProgressDefaults();
  inv.cierremanual();
}

}  // namespace game
