/*
 * Looks up the field table by save position and by name, and hands out its lists whole. Positions
 * count from 1 and array indexes from 0, which leaves 0 free to mean "not saved". A computed field
 * refers to the table's own text or to a copy kept for the run, not to the caller's string.
 */
#include "core/fields.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>

namespace game {

namespace {

constexpr std::array<std::string_view, 6> kTracks{
    "Audio/intro.mp3",    "Audio/musica.mp3",   "Audio/mansion.mp3",
    "Audio/jardines.mp3", "Audio/complejo.mp3", "Audio/laboratorio.mp3",
};

const std::unordered_map<std::string_view, int>& positions() {
  static const std::unordered_map<std::string_view, int> map = [] {
    std::unordered_map<std::string_view, int> m;
    // Index 0 gets position 1, and index 238 gets 239.
    for (int i = 0; i < kSavedFieldCount; ++i) m.emplace(kFieldTable[i].name, i + 1);
    return m;
  }();
  return map;
}

}  // namespace

std::span<const FieldSpec, kSavedFieldCount> savedFields() { return kFieldTable; }

// Position 0 becomes a huge unsigned index, so at() throws.
const FieldSpec& savedField(int position) { return kFieldTable.at(position - 1); }

int savePosition(std::string_view name) {
  auto it = positions().find(name);
  return it == positions().end() ? 0 : it->second;
}

bool isHeldField(int position) { return position >= kFirstHeldField && position <= kLastHeldField; }

std::span<const std::string_view> runOnlyFields() { return kRunOnlyFields; }

std::span<const std::string_view> musicTracks() { return kTracks; }

Field Field::computed(std::string_view name) {
  Field field;
  for (const FieldSpec& f : kFieldTable)
    if (f.name == name) field.name_ = f.name;
  for (std::string_view f : kRunOnlyFields)
    if (f == name) field.name_ = f;
  if (field.name_.empty()) {
    // Not a field: kept for the run, so that the slip is reported where it is used.
    static std::set<std::string, std::less<>> unknown;
    // Set elements stay put as others are added, so earlier views remain valid.
    field.name_ = *unknown.emplace(name).first;
  }
  return field;
}

bool isMusicTrack(std::string_view path) { return std::find(kTracks.begin(), kTracks.end(), path) != kTracks.end(); }

}  // namespace game
