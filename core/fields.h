#pragma once

// The saved fields of the game state, in save order, with their kinds and
// new-game defaults. This one table drives the save line, its load, the
// checkpoint line and the whole-game reset.

#include <array>
#include <span>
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
