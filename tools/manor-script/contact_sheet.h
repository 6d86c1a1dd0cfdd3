#pragma once

// The contact sheet: every registered screen of a new game, drawn small with
// its name under it, one PNG per language ("contact-es.png",
// "contact-en.png" in the folder given).

#include <iosfwd>
#include <string>

#include "engine/headless/headless_app.h"

namespace script {

// Writes both sheets; prints each written file to `out` and every picture
// the drawing missed to `err`. Returns 0, or 1 when a sheet could not be
// written or a picture was missing.
int writeContactSheets(const std::string& folder, eng::HeadlessOptions options, std::ostream& out, std::ostream& err);

}  // namespace script
