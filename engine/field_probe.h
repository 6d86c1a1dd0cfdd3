#pragma once

// How the headless tools read the game state: the game registers a reader
// (one field by name) and a lister (every field's name) once its state
// exists, and the script player's `expect field` and `log` go through them.
// Plain functions with no platform in them, so game code may include this.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

using FieldReader = std::function<std::optional<std::string>(const std::string& name)>;
using FieldLister = std::function<std::vector<std::string>()>;

void setFieldReader(FieldReader reader);
void setFieldLister(FieldLister lister);
// Forgets both; the headless app calls it whenever its engine goes, so a
// reader never outlives the state it reads.
void clearFieldProbe();

bool hasFieldReader();
// The field's value as text; nothing when no reader is set or it has no such field.
std::optional<std::string> readField(const std::string& name);
// Every field's name (empty without a lister).
std::vector<std::string> listFields();

}  // namespace eng
