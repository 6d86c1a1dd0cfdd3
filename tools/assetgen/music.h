#pragma once

// The six looping tracks: each mood is a small piece (key, tempo, chord
// progression, instruments, a melody built from phrases) rendered in stereo
// so that its end runs into its start without a seam, then encoded to MP3
// with lame.

#include <string>
#include <vector>

#include "assetgen/manifest.h"
#include "assetgen/synth.h"

namespace assetgen {

// Every mood name.
std::vector<std::string> musicMoods();
// Renders the entry's track; false with a reason for an unknown mood.
bool renderMusic(const Entry& entry, Buffer& left, Buffer& right, std::string& error);

// Encodes a WAV file to MP3 by running lame (found on PATH) with an argument
// vector, never a shell; false with lame's complaint on failure.
bool encodeMp3(const std::string& wavPath, const std::string& mp3Path, std::string& error);
// Whether lame can be run at all.
bool lameAvailable(std::string* why);

}  // namespace assetgen
