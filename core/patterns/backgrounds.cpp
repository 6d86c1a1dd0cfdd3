/*
 * Turns a scene's name into its background path and its visited field's name. Both follow a naming
 * rule, and small tables hold the scenes that depart from it. The tables are searched first, so
 * the rule applies only to names found in none of them. Matching is exact, and an unlisted or
 * mistyped name still gets a rule-made result, not an error.
 */
#include "core/patterns/backgrounds.h"

#include <array>
#include <utility>

namespace patterns {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Scenes whose background file does not follow the rule.
constexpr std::array<Pair, 9> kOwnFile{{
    {"E16LIBRERO", "Graficos/E16LIBRERO.jpg"},
    {"E22COCINA", "Graficos/E22COCINABGn.jpg"},
    {"E29BANO", "Graficos/E29BANO.jpg"},
    {"E36MAPA", "Graficos/E36TESOROBG.jpg"},
    {"E38JARDINES", "Graficos/E38JARDINBG.jpg"},
    {"E39FUENTE", "Graficos/E39FUENTELBG.jpg"},
    {"E47SGRANDEZA", "Graficos/E47SGRANDEZA.jpg"},
    {"E53BODEGA", "Graficos/E53EBODEGABG.jpg"},
    {"E71VESTIDORES", "Graficos/E71VESTIDORBG.jpg"},
}};

// Backgrounds with words: one file per language.
struct Worded {
  std::string_view scene;
  // Spanish comes before English in each row; a swapped pair still builds but shows the wrong
  // language.
  std::string_view es;
  std::string_view en;
};
constexpr std::array<Worded, 8> kWorded{{
    {"E04DIARIO", "Graficos/E04DiarioBG.jpg", "Graficos/E04DiarioBGi.jpg"},
    {"E13TAZON", "Graficos/E13TAZONBGe.jpg", "Graficos/E13TAZONBGi.jpg"},
    {"E55DIARIOB", "Graficos/E55DIARIOBBGe.jpg", "Graficos/E55DIARIOBBGi.jpg"},
    {"E67DIARIOC", "Graficos/E67DIARIOCBGe.jpg", "Graficos/E67DIARIOCBGi.jpg"},
    {"E79MAQUINA", "Graficos/E79MAQUINABGe.jpg", "Graficos/E79MAQUINABGi.jpg"},
    {"E33COORDENADAS", "Graficos/E33COORDENADASBGe.jpg", "Graficos/E33COORDENADASBG.jpg"},
    {"E41GRABADO", "Graficos/E41GRABADOBGe.jpg", "Graficos/E41GRABADOBG.jpg"},
    {"E80BOTONES", "Graficos/E80BOTONESe.jpg", "Graficos/E80BOTONESi.jpg"},
}};

constexpr std::array<std::string_view, 8> kNoVisitedField{"E36MAPA",  "E67DIARIOC", "E75LAB1",    "E76LAB2B",
                                                          "E77LAB3B", "E78LAB4B",   "E79MAQUINA", "E80BOTONES"};

}  // namespace

// For example, "E33COORDENADAS" gives its "BGe.jpg" file for "es" and its "BG.jpg" file for "en",
// while "E36MAPA" ignores the language.
std::string backgroundFile(std::string_view scene, std::string_view idioma) {
  for (const auto& w : kWorded)
    if (w.scene == scene) return std::string(idioma == "es" ? w.es : w.en);
  for (const auto& [name, file] : kOwnFile)
    if (name == scene) return std::string(file);
  return "Graficos/" + std::string(scene) + "BG.jpg";
}

std::string visitedField(std::string_view scene) {
  // The empty result means there is no field to set, so callers must test for it before using the
  // name.
  for (auto name : kNoVisitedField)
    if (name == scene) return {};
  return std::string(scene) + "V";
}

}  // namespace patterns
