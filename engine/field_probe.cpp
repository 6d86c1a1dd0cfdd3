/*
 * Holds one reader and one lister for the whole process and answers lookups through them.
 * Registering again replaces the earlier function, and with none registered a lookup gives nothing
 * and the list is empty.
 */
#include "engine/field_probe.h"

#include <utility>

namespace eng {

namespace {
FieldReader gReader;
FieldLister gLister;
}  // namespace

void setFieldReader(FieldReader reader) { gReader = std::move(reader); }
void setFieldLister(FieldLister lister) { gLister = std::move(lister); }

void clearFieldProbe() {
  gReader = nullptr;
  gLister = nullptr;
}

bool hasFieldReader() { return static_cast<bool>(gReader); }

std::optional<std::string> readField(const std::string& name) {
  if (!gReader) return std::nullopt;
  return gReader(name);
}

std::vector<std::string> listFields() {
  if (!gLister) return {};
  return gLister();
}

}  // namespace eng
