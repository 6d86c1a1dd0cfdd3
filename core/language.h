#pragma once

// The language of a new game, chosen from the device.

#include <string>

namespace game {

inline constexpr const char* kAndroidLanguageNotice =
    "Reading the device's language preference is not implemented on Android yet";

// Makes the choice with the running engine's services and sets `idioma`:
// "es" when the device's interface language is exactly "es", "en" for any
// other. On Android the preference is not read: the language is "en" and
// the console says why. Returns the code chosen.
std::string chooseLanguageFromDevice();

}  // namespace game
