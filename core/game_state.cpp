/*
 * Keeps the saved fields in an array ordered by save position and the other values in a map by
 * name. Reads and writes try the saved position first, then fall back to the map, reporting an
 * unknown name once. Saving joins the array in order; loading splits the line, checks each piece
 * against its field's kind and puts the default where a piece fails.
 */
#include "core/game_state.h"

#include <algorithm>
#include <optional>

#include "core/explode.h"

namespace game {

namespace {

// Outlives every call because value() returns a reference to it.
const Value kNothing{0.0};

Value defaultOf(const FieldSpec& spec) {
  if (spec.kind == FieldKind::Text) return Value::text(std::string(spec.textDefault));
  return Value(spec.numberDefault);
}

bool isRunOnly(std::string_view name) {
  auto names = runOnlyFields();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The value a piece gives its field, or nothing when the piece is not a valid
// value of the field's kind.
std::optional<Value> accept(const FieldSpec& spec, const std::string& piece, const SceneCheck& isResumable) {
  switch (spec.kind) {
    case FieldKind::Text:
      if (spec.name == "escena") {
        // The check is tested before it is called, since calling an empty std::function throws.
        if (piece == "EINTRO" || (!piece.empty() && isResumable && isResumable(piece))) return Value::text(piece);
        return std::nullopt;
      }
      if (spec.name == "idioma") {
        if (piece == "es" || piece == "en") return Value::text(piece);
        return std::nullopt;
      }
      if (isMusicTrack(piece)) return Value::text(piece);  // pista
      return std::nullopt;
    case FieldKind::Flag:
      if (piece == "0" || piece == "1") return Value::text(piece);
      return std::nullopt;
    case FieldKind::Volume: {
      auto n = parseNumber(piece);
      if (!n) return std::nullopt;
      if (*n >= 0 && *n <= 1) return Value::text(piece);
      return Value(std::clamp(*n, 0.0, 1.0));  // a mend, counted by the caller
    }
  }
  return std::nullopt;
}

}  // namespace

GameState& state() {
  static GameState state;
  return state;
}

const Value& GameState::value(std::string_view name) const {
  if (int pos = savePosition(name)) {
    if (notedReads) notedReads->insert(pos);
    return saved_[pos - 1];
  }
  // An unknown name that was set is found here, so reading it back gives its value.
  if (auto it = runOnly_.find(name); it != runOnly_.end()) return it->second;
  if (!isRunOnly(name)) noteUnknown(name);
  return kNothing;
}

bool GameState::has(std::string_view name) const { return savePosition(name) > 0 || runOnly_.count(name) > 0; }

void GameState::setValue(std::string_view name, Value value) {
  if (int pos = savePosition(name)) {
    saved_[pos - 1] = std::move(value);
    return;
  }
  if (!isRunOnly(name)) noteUnknown(name);
  runOnly_.insert_or_assign(std::string(name), std::move(value));
}

void GameState::noteUnknown(std::string_view name) const {
  if (reported_.count(name)) return;
  // Recorded before the callback runs, so a handler that reads the same name does not recurse.
  reported_.emplace(name);
  if (onUnknownField) onUnknownField(std::string(name));
}

void GameState::setNewGameDefaults() {
  auto fields = savedFields();
  for (int i = 0; i < kSavedFieldCount; ++i) saved_[i] = defaultOf(fields[i]);
}

void GameState::setDefaultsExceptHeld() {
  auto fields = savedFields();
  // isHeldField counts from 1, so indexes 114 to 149 keep their values.
  for (int i = 0; i < kSavedFieldCount; ++i)
    if (!isHeldField(i + 1)) saved_[i] = defaultOf(fields[i]);
}

void GameState::setProgressDefaults() {
  auto fields = savedFields();
  for (int i = 0; i < kSavedFieldCount; ++i)
    if (fields[i].kind == FieldKind::Flag) saved_[i] = defaultOf(fields[i]);
}

std::string GameState::joinFields(int count) const {
  std::string line;
  line.reserve(static_cast<size_t>(count) * 4);
  for (int i = 0; i < count; ++i) {
    if (i > 0) line += kSaveSeparator;
    line += saved_[i].written();
  }
  return line;
}

LoadReport GameState::load(std::string_view line, const SceneCheck& isResumable) {
  LoadReport report;
  // One line end left by an editor or another tool is not part of the last field.
  if (line.ends_with("\r\n")) line.remove_suffix(2);
  else if (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);

  // explode gives nothing only for an empty separator, and this one is a constant with two
  // characters, so the dereference holds.
  auto pieces = *explode(kSaveSeparator, line);
  report.pieces = static_cast<int>(pieces.size());
  auto fields = savedFields();
  // Runs over every field even when pieces run out: a 151-piece checkpoint line leaves positions
  // 152 to 239 at their defaults and counts those 88 as replaced.
  for (int i = 0; i < kSavedFieldCount; ++i) {
    const FieldSpec& spec = fields[i];
    std::optional<Value> v;
    if (i < report.pieces) v = accept(spec, pieces[i], isResumable);
    // Accepted pieces are held as text, so a number here means a clamped volume: "1.5" becomes 1.0
    // and counts as mended. This must be read before the value is moved out below.
    bool mended = !v || !v->isText();
    saved_[i] = v ? std::move(*v) : defaultOf(spec);
    if (mended) {
      if (report.replaced++ == 0) report.firstReplaced = std::string(spec.name);
      if (spec.name == "idioma") report.languageReplaced = true;
    }
  }
  return report;
}

std::vector<std::string> GameState::fieldNames() const {
  std::vector<std::string> names;
  names.reserve(kSavedFieldCount + runOnly_.size());
  for (const auto& f : savedFields()) names.emplace_back(f.name);
  for (const auto& [name, v] : runOnly_) names.push_back(name);
  return names;
}

}  // namespace game
