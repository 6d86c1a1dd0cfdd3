#pragma once

// Names of the asset files, for the engine and for the tools that write
// them (which link no engine).

#include <string>

namespace eng {

// The double-resolution file of a picture: "x2" before the extension
// ("Graficos/Batras.png" -> "Graficos/Batrasx2.png").
inline std::string x2Name(const std::string& file) {
  auto dot = file.rfind('.');
  auto slash = file.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "x2";
  return file.substr(0, dot) + "x2" + file.substr(dot);
}

}  // namespace eng
