#pragma once

// The game state: one record of named fields that every screen reads and
// writes. The 239 saved fields are held in save order; run-only values (never
// saved) are kept by name beside them.
//
// A field holds a number after a new game and the text of its piece after a
// load, so every test of a flag or volume goes through `num` or `flag`, which
// convert first. The three text fields are compared as text (`text`).
//
// Naming: the game's own things keep the names the story gives them (the
// screens `E03INTCASETA`, the fields `llaveltomada`, the item stems
// `llavecajita`, the overlay's operations `mostrari`, `abrirmanual`, the
// load and save `cargarestado`, `guardarestado`); everything else is plain
// English (`state()`, `changeMusic`, `tableText`, `Inventario::isOpen`),
// and every node, banner and region name is English kebab-case
// ("cabin-door", "key-found").

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"
#include "core/value.h"

namespace game {

// The separator of the save line: a comma and one blank.
inline constexpr std::string_view kSaveSeparator = ", ";
// A valid save line is about 1 KB. A longer one may still carry 239 good
// pieces followed by others, which are ignored; only a file this large can
// be nothing but garbage.
inline constexpr size_t kMaxSaveLineBytes = 1 << 20;

using SceneCheck = std::function<bool(std::string_view name)>;

// What a load had to mend.
struct LoadReport {
  int pieces = 0;                 // pieces the line split into
  int replaced = 0;               // fields that took their new-game default
  std::string firstReplaced;      // the first of them, for the console
  bool languageReplaced = false;  // idioma was missing or wrong: choose from the device
};

class GameState {
 public:
  GameState() { setNewGameDefaults(); }

  // ---- Reading ----
  // The field as a number (a loaded text converted first); 0 for a field
  // never set.
  double num(std::string_view name) const { return value(name).number(); }
  // Whether the flag is set: the field, converted, equals 1.
  bool flag(std::string_view name) const { return num(name) == 1; }
  // The field as text: the text it holds, or its number as the save line
  // writes it.
  std::string text(std::string_view name) const { return value(name).written(); }
  const Value& value(std::string_view name) const;
  // Whether the field is saved, or a run-only value that has been set.
  bool has(std::string_view name) const;

  // ---- Writing ----
  void set(std::string_view name, double number) { setValue(name, Value(number)); }
  void setText(std::string_view name, std::string text) { setValue(name, Value::text(std::move(text))); }
  void setValue(std::string_view name, Value value);

  // ---- The whole record ----
  // Every saved field to its new-game default, in save order (idioma "en").
  void setNewGameDefaults();
  // The reset's step: every saved field but the 36 held ones.
  void setDefaultsExceptHeld();
  // A new game's progress: every flag (story, held, visited, clue-photo
  // fields and puzzler) to its default; escena, idioma, pista and the
  // volumes stay.
  void setProgressDefaults();
  // Forgets the run-only values (a fresh run), and which slips were told.
  void clearRunOnly() {
    runOnly_.clear();
    reported_.clear();
  }

  // The save line (239 fields) and the checkpoint line (the first 151).
  std::string saveLine() const { return joinFields(kSavedFieldCount); }
  std::string checkpointLine() const { return joinFields(kCheckpointFieldCount); }

  // Fills every saved field from a save line, field by field: a piece that is
  // a valid value of its field is kept as its text; a missing or damaged one
  // gives the field its new-game default (a volume out of 0..1 is clamped).
  // `isResumable` tells which scene names `escena` may hold besides "EINTRO".
  // One trailing line end is dropped and pieces after the 239th are ignored.
  LoadReport load(std::string_view line, const SceneCheck& isResumable);

  // Every field's name: the saved ones in save order, then the run-only ones set.
  std::vector<std::string> fieldNames() const;

  // Called once per unknown name (neither saved nor run-only) that is used.
  std::function<void(const std::string&)> onUnknownField;

  // While set, the save position (1-based) of every saved field read is
  // added to it: the screen checks learn from it which fields a screen
  // draws from.
  std::set<int>* notedReads = nullptr;

 private:
  std::string joinFields(int count) const;
  void noteUnknown(std::string_view name) const;

  std::array<Value, kSavedFieldCount> saved_;
  std::map<std::string, Value, std::less<>> runOnly_;
  mutable std::set<std::string, std::less<>> reported_;
};

// The console line that tells a name neither saved nor run-only, followed
// by the name.
inline constexpr std::string_view kUnknownFieldLine = "Unknown game-state field ";

// The one game state of the running game.
GameState& state();

// Shortcuts on it, as every screen uses them. The name is a `Field`: a
// literal is checked when the game is built (`Field::computed` for a name
// made at run time).
inline double num(Field name) { return state().num(name); }
inline bool flag(Field name) { return state().flag(name); }
inline std::string text(Field name) { return state().text(name); }
inline void set(Field name, double number) { state().set(name, number); }
inline void setText(Field name, std::string value) { state().setText(name, std::move(value)); }

}  // namespace game
