#include "act1/act1.h"

#include "core/screens.h"

namespace act1 {

void registerAct1(eng::Engine& engine) {
  using game::Records;
  game::addScreen(engine, "E01PORTONES", Records::Itself, E01PORTONES);
  game::addScreen(engine, "E00LEON", Records::Itself, E00LEON);
  game::addScreen(engine, "E02CASETA", Records::Itself, E02CASETA);
  game::addScreen(engine, "E03INTCASETA", Records::Itself, E03INTCASETA);
  game::addScreen(engine, "E04DIARIO", Records::Itself, E04DIARIO);
  game::addScreen(engine, "E05MANSION", Records::Itself, E05MANSION);
  game::addScreen(engine, "E06PUERTA", Records::Itself, E06PUERTA);
}

}  // namespace act1
