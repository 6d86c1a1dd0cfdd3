#pragma once

// The manor's scenes (act 1): the front gate and the stone lion, the
// guard's cabin with its box and diary, the drive and the front door.

#include <memory>

#include "engine/node.h"

namespace eng {
class Engine;
}

namespace act1 {

// Registers every scene of the act with the scene manager.
void registerAct1(eng::Engine& engine);

// The scenes' build operations (`new`), one per screen.
std::shared_ptr<eng::Group> E01PORTONES();
std::shared_ptr<eng::Group> E00LEON();
std::shared_ptr<eng::Group> E02CASETA();
std::shared_ptr<eng::Group> E03INTCASETA();
std::shared_ptr<eng::Group> E04DIARIO();
std::shared_ptr<eng::Group> E05MANSION();
std::shared_ptr<eng::Group> E06PUERTA();

}  // namespace act1
