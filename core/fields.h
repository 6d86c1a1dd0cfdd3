#pragma once

// The saved fields of the game state, in save order, with their kinds and
// new-game defaults. This one table drives the save line, its load, the
// checkpoint line and the whole-game reset.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace game {

enum class FieldKind {
  Text,    // escena, idioma, pista
  Flag,    // 0 or 1: story, held, visited and clue-photo fields and puzzler
  Volume,  // 0 to 1: vmusica, vsonido
};

struct FieldSpec {
  std::string_view name;
  FieldKind kind;
  std::string_view textDefault;  // Text fields
  double numberDefault;          // Flag and Volume fields
};

inline constexpr int kSavedFieldCount = 239;
// The checkpoint line holds the first 151 fields (escena to puzzler).
inline constexpr int kCheckpointFieldCount = 151;

// Save positions (1-based) of the groups.
inline constexpr int kFirstStoryField = 4, kLastStoryField = 114;
inline constexpr int kFirstHeldField = 115, kLastHeldField = 150;
inline constexpr int kPuzzlerField = 151;
inline constexpr int kFirstVisitedField = 152, kLastVisitedField = 229;
inline constexpr int kFirstPhotoField = 232, kLastPhotoField = 239;

// All 239, index 0 holding save position 1.
std::span<const FieldSpec, kSavedFieldCount> savedFields();
// The field at a save position (1-based).
const FieldSpec& savedField(int position);
// The save position of a field, or 0 when the field is not saved.
int savePosition(std::string_view name);
bool isHeldField(int position);

// Values that live only while the app runs (never saved) and that screens set
// by name; any other unsaved name is a slip and is reported when used.
std::span<const std::string_view> runOnlyFields();

// The six tracks `pista` may name: it is opened as a file, so nothing else
// may come in from the save line.
std::span<const std::string_view> musicTracks();
bool isMusicTrack(std::string_view path);

}  // namespace game

#include "core/field_table.h"

namespace game {

// Whether a name is in the field table or is a run-only value.
constexpr bool isFieldName(std::string_view name) {
  for (const FieldSpec& f : kFieldTable)
    if (f.name == name) return true;
  for (std::string_view f : kRunOnlyFields)
    if (f == name) return true;
  return false;
}

// A game-state field's name. A literal is checked by the compiler against
// the field table, so a mistyped name does not build:
//
//   game::flag("llaveltomada");      // fine
//   game::flag("llaveltomado");      // error: not a game-state field
//
// A name made while the game runs (the visited field of a scene, the held
// field of an item) goes through `Field::computed`, which looks it up then;
// an unknown one is kept and reported on use like any other slip.
class Field {
 public:
  consteval Field(const char* name) : name_(name) {
    if (!isFieldName(name_)) throw "not a game-state field";  // stops the build
  }
  static Field computed(std::string_view name);
  // No field: for a pattern's optional one (a use with no done field).
  static constexpr Field none() { return Field(); }
  constexpr bool empty() const { return name_.empty(); }

  constexpr std::string_view name() const { return name_; }
  operator std::string_view() const { return name_; }
  friend constexpr bool operator==(Field a, Field b) { return a.name_ == b.name_; }

 private:
  constexpr Field() = default;
  std::string_view name_;  // the table's own text, or a kept copy: it lives for the run
};

}  // namespace game
