// libFuzzer target: any content of datosb.txt loads into a playable game
// state, and what the load mends is itself a line that loads unchanged.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/fields.h"
#include "core/game_state.h"

namespace {

bool scene(std::string_view name) { return name == "E03INTCASETA" || name == "E81EPILOGOA3"; }

void require(bool ok, const char* what, std::string_view field) {
  if (ok) return;
  std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(field.size()), field.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Start-up refuses larger files before they are read.
  if (size > game::kMaxSaveLineBytes) return 0;
  game::GameState state;
  state.load(std::string_view(reinterpret_cast<const char*>(data), size), scene);

  for (const auto& f : game::savedFields()) {
    std::string text = state.text(f.name);
    if (f.name == "escena") require(text == "EINTRO" || scene(text), "bad scene", text);
    else if (f.name == "idioma") require(text == "es" || text == "en", "bad language", text);
    else if (f.name == "pista") require(game::isMusicTrack(text), "bad track", text);
    else if (f.kind == game::FieldKind::Flag) require(text == "0" || text == "1", "bad flag", f.name);
    else require(state.num(f.name) >= 0 && state.num(f.name) <= 1 && game::parseNumber(text), "bad volume", text);
  }

  std::string mended = state.saveLine();
  game::GameState again;
  require(again.load(mended, scene).replaced == 0, "the mended line is not valid", mended);
  require(again.saveLine() == mended, "the mended line does not load unchanged", mended);
  return 0;
}
