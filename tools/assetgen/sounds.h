#pragma once

// The effect sounds: one recipe per kind of sound (a click, a chime, steps,
// a door, water...), chosen by the manifest entry's "recipe" and varied by
// its "pitch", "seconds" and "variant".

#include <string>
#include <vector>

#include "assetgen/manifest.h"
#include "assetgen/synth.h"

namespace assetgen {

// Every recipe name.
std::vector<std::string> soundRecipes();
// Renders the entry's sound (mono); false with a reason for an unknown recipe.
bool renderSound(const Entry& entry, Buffer& out, std::string& error);
// Makes a buffer loop without a seam: its last `xfade` seconds are blended
// into its start and cut off.
void loopify(Buffer& b, double xfade);

}  // namespace assetgen
