#pragma once

// The 35 items the player carries, in the order their icons are made in the
// tray (each item's icons lie above those of the items before it).
//
// An item is told by its stem: its held field is the stem followed by "ei"
// (`llavecajitaei`), its selection flag the stem followed by "es", its
// remover "remover" followed by the stem.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/fields.h"

namespace game {

// X(stem, slot, normal icon, highlighted icon, English label, Spanish label)
#define MANOR_ITEMS(X) \
  X(llavecajita, 1, "Graficos/item1a.png", "Graficos/item1as.png", "Small Key", "Llave Pequena") \
  X(llavemansion, 1, "Graficos/item2a.png", "Graficos/item2as.png", "Big Key", "Llave Grande") \
  X(caballero, 2, "Graficos/iecaballero.png", "Graficos/iecaballeros.png", "King's Statue", "Estatua de Rey") \
  X(llavearm, 1, "Graficos/illavearmn.png", "Graficos/illavearms.png", "Golden Key", "Llave Dorada") \
  X(lupa, 3, "Graficos/ilupan.png", "Graficos/ilupas.png", "MagnifyingGlass", "Lupa") \
  X(libroa, 1, "Graficos/ilibroan.png", "Graficos/ilibroas.png", "Blue Book", "Libro Azul") \
  X(libror, 2, "Graficos/ilibrorn.png", "Graficos/ilibrors.png", "Red Book", "Libro Rojo") \
  X(bombillo, 4, "Graficos/ibombillon.png", "Graficos/ibombillos.png", "Used Bulb", "Bombillo") \
  X(chip, 2, "Graficos/ichipn.png", "Graficos/ichips.png", "Micro-Chip", "Micro-Chip") \
  X(llavep, 2, "Graficos/illavepn.png", "Graficos/illaveps.png", "Silver Key", "Llave de plata") \
  X(emb1, 1, "Graficos/iemb1n.png", "Graficos/iemb1s.png", "First Emblem", "Primer Emblema") \
  X(film, 3, "Graficos/ifilmn.png", "Graficos/ifilms.png", "Film", "Pelicula") \
  X(ruby, 2, "Graficos/irubyn.png", "Graficos/irubys.png", "Green Ruby", "Ruby") \
  X(agujas, 2, "Graficos/iagujasn.png", "Graficos/iagujass.png", "Clock Hands", "Agujas de Reloj") \
  X(oro, 4, "Graficos/ioron.png", "Graficos/ioros.png", "Gold Bag", "Bolsa con Oro") \
  X(emb2, 2, "Graficos/iemb2n.png", "Graficos/iemb2s.png", "Second Emblem", "Segundo Emblema") \
  X(botella, 6, "Graficos/ibotellan.png", "Graficos/ibotellas.png", "Wine Bottle", "Botella") \
  X(medallonc, 2, "Graficos/imedalloncn.png", "Graficos/imedalloncs.png", "Courage Emb", "Emb Coraje") \
  X(medallonv, 3, "Graficos/imedallonvn.png", "Graficos/imedallonvs.png", "Bravery Emb", "Emb Valor") \
  X(medallong, 4, "Graficos/imedallongn.png", "Graficos/imedallongs.png", "Greatness Emb", "Emb Grandeza") \
  X(bateria, 5, "Graficos/ibaterian.png", "Graficos/ibaterias.png", "Battery", "Bateria") \
  X(bombillom, 3, "Graficos/ibombillomn.png", "Graficos/ibombilloms.png", "Purple Bulb", "Bombillo M") \
  X(pala, 4, "Graficos/ipalan.png", "Graficos/ipalas.png", "Shovel", "Pala") \
  X(espada, 2, "Graficos/iespadan.png", "Graficos/iespadas.png", "Sword", "Espada") \
  X(escudo, 3, "Graficos/iescudon.png", "Graficos/iescudos.png", "Shield", "Escudo") \
  X(scorchos, 4, "Graficos/iscorchosn.png", "Graficos/iscorchoss.png", "Corkscrew", "Sacacorchos") \
  X(barra, 3, "Graficos/ibarran.png", "Graficos/ibarras.png", "Crowbar", "Barra") \
  X(llavel, 4, "Graficos/illaveln.png", "Graficos/illavels.png", "MaintenanceKey", "Mantenimiento") \
  X(valvula, 5, "Graficos/ivalvulan.png", "Graficos/ivalvulas.png", "Red Valve", "Valvula Roja") \
  X(valvular, 5, "Graficos/ivalvularn.png", "Graficos/ivalvulars.png", "Fixed Valve", "Valvula Reparada") \
  X(llaven, 6, "Graficos/illavenn.png", "Graficos/illavens.png", "Orange Key", "Llave Naranja") \
  X(emb3, 3, "Graficos/iemb3n.png", "Graficos/iemb3s.png", "Third Emblem", "Tercer Emblema") \
  X(card, 5, "Graficos/icardn.png", "Graficos/icards.png", "Blue Keycard", "T. de Acceso") \
  X(llaveo, 3, "Graficos/illaveon.png", "Graficos/illaveos.png", "Coded Key", "Llave Codificada") \
  X(gas, 6, "Graficos/igasn.png", "Graficos/igass.png", "Gas", "Gasolina")

// Every stem, in tray order, for the compiler's checks.
#define MANOR_ITEM_STEM(stem, ...) #stem,
inline constexpr std::string_view kItemStems[] = {MANOR_ITEMS(MANOR_ITEM_STEM)};
#undef MANOR_ITEM_STEM

constexpr bool isItemStem(std::string_view stem) {
  for (std::string_view s : kItemStems)
    if (s == stem) return true;
  return false;
}

// An item's stem, checked by the compiler against the item list when it is
// written as a literal (`.item = "llavecajita"`); a mistyped stem does not
// build.
class ItemStem {
 public:
  consteval ItemStem(const char* stem) : stem_(stem) {
    if (!isItemStem(stem_)) throw "not an item stem";  // stops the build
  }
  constexpr std::string_view name() const { return stem_; }
  operator std::string_view() const { return stem_; }
  explicit operator std::string() const { return std::string(stem_); }
  friend constexpr bool operator==(ItemStem a, ItemStem b) { return a.stem_ == b.stem_; }

 private:
  std::string_view stem_;
};

struct Item {
  std::string_view stem;
  int slot;  // 1 to 6, left to right
  std::string_view normalIcon;
  std::string_view highlightedIcon;
  std::string_view english;
  std::string_view spanish;
};

inline constexpr int kItemCount = 35;
inline constexpr int kSlotCount = 6;

std::span<const Item, kItemCount> items();
// The index of an item in the table, or -1 when no item has that stem.
int itemIndex(std::string_view stem);

// The chip and the shovel: their selection survives closing the tray, and
// each has its own label background.
bool isSticky(std::string_view stem);
// The small key and the big key: their labels stay hidden until selected.
bool labelHiddenUntilSelected(std::string_view stem);

// The held field of an item (a computed name: the stem and "ei").
inline Field heldField(std::string_view stem) { return Field::computed(std::string(stem) + "ei"); }

// Centre x of a slot, relative to the tray's centre, and on the canvas.
double slotOffset(int slot);
inline double slotCentreX(int slot) { return 250 + slotOffset(slot); }

}  // namespace game
