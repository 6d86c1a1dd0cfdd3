/*
 * Registers screens with the engine and remembers which of them record themselves, so that a scene
 * name read from a save line can be checked against both.
 */
#include "core/screens.h"

#include <set>

#include "engine/engine.h"

namespace game {

namespace {

std::set<std::string, std::less<>>& resumable() {
  static std::set<std::string, std::less<>> names;
  return names;
}

}  // namespace

void addScreen(eng::Engine& engine, const std::string& name, Records records, eng::ScreenBuilder build) {
  engine.scenes().add(name, std::move(build));
  // Registering a name again replaces its earlier mark, so the last call decides whether the
  // screen can be resumed.
  if (records == Records::Itself) resumable().insert(name);
  else resumable().erase(name);
}

bool isResumableScene(std::string_view name) {
  if (!resumable().count(name)) return false;
  return eng::hasEngine() && eng::engine().scenes().has(std::string(name));
}

}  // namespace game
