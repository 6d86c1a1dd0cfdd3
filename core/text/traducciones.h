#pragma once

// The text table `traducciones`: the texts that several screens share, and
// the notebook's hints. A key maps to one text per language code; only "es"
// and "en" are ever shown, the other columns hold placeholders.

#include <span>
#include <string>
#include <string_view>

namespace game {

struct Traduccion {
  std::string_view key;
  std::string_view es;
  std::string_view en;
  std::string_view fr = "frances";
  std::string_view de = "Aleman";
  std::string_view it = "italiano";
  std::string_view ru = "Ruso";

  // The column of a language code ("es", "en", "fr", "de", "it", "ru"), or
  // nothing for any other code.
  std::string_view column(std::string_view code) const;
};

// Every entry, in no particular order.
std::span<const Traduccion> traducciones();
// The entry of a key, or null when there is none.
const Traduccion* entry(std::string_view key);

// The text of a key in a language, or in the current `idioma`. A missing key
// or language gives "" (and a console line once per key).
std::string tableText(std::string_view key, std::string_view code);
std::string tableText(std::string_view key);

}  // namespace game
