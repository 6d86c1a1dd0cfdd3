#pragma once

#include <string>

namespace assetgen {

// Every generated file is written beside its place first ("x.png.part") and
// then renamed over it, so an interrupted build never leaves half a file
// behind a valid stamp. Returns false, with the reason in `error` when given.
bool moveIntoPlace(const std::string& part, const std::string& path, std::string* error = nullptr);

}  // namespace assetgen
