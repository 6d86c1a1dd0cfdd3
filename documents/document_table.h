#pragma once

// The 35 documents the player finds: each a page of its own, opened over
// the scene as a pop-up. They differ only in their picture and its scale.

#include <span>
#include <string_view>

namespace documents {

struct DocumentPage {
  std::string_view screen;  // the module name a scene opens it by
  std::string_view base;    // "Graficos/" + base + "e.jpg" (Spanish) or "i.jpg"
  double scale;             // shrunk about its centre
  std::string_view sound;   // what the opening scene plays first (its own copy)
};

std::span<const DocumentPage> documentPages();
// The page of a module name, or null.
const DocumentPage* documentPage(std::string_view screen);

}  // namespace documents
