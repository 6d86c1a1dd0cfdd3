#pragma once

// What a scene's entry routine draws first and records: its background
// picture and its visited field.

#include <string>
#include <string_view>

namespace patterns {

// The background of a scene in a language: "Graficos/" + name + "BG.jpg"
// as a rule, a file of its own for a few scenes, and one file per language
// for backgrounds that carry words (the Spanish file for "es", the English
// file for any other code).
std::string backgroundFile(std::string_view scene, std::string_view idioma);

// The scene's visited field (name + "V"), or "" for the screens that have
// none (the treasure map, the janitor's diary, the laboratory's rooms, the
// machine room and the final choice).
std::string visitedField(std::string_view scene);

}  // namespace patterns
