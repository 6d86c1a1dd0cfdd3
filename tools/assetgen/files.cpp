/*
 * Renames one path onto another, turning failure into readable text.
 */
#include "assetgen/files.h"

#include <filesystem>
#include <system_error>

namespace assetgen {

bool moveIntoPlace(const std::string& part, const std::string& path, std::string* error) {
  std::error_code ec;
  // With ec passed, a failed rename is returned here, not thrown.
  std::filesystem::rename(part, path, ec);
  if (ec) {
    if (error) *error = "cannot move " + part + " into place: " + ec.message();
    return false;
  }
  return true;
}

}  // namespace assetgen
