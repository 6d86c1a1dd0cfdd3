#pragma once

// The roof-room projector's run, moment by moment. A touch on the armed
// projector plays the placing click; the projection starts 2000 ms later.
// At its start the projector sets `vactivado` and starts its running sound;
// then, unless frames are already on the wall, the cues below cast the four
// digits of the dining-room safe's code one after the other, then frames A
// and B, and take the clue photo when frame B has faded in. A projection
// lasts 20 seconds from its start.

#include <array>
#include <string>

namespace act1::projector {

inline constexpr double kStartDelayMs = 2000;  // from the touch to the projection's start
inline constexpr int kSoundChannel = 15;       // the running sound
inline constexpr int kSoundRepeats = 20;       // played once, then repeated 20 more times
inline constexpr int kBipChannel = 5;

// The six frames in drawing order: the four digits of the code, then A and B.
inline constexpr int kFrames = 6;
inline constexpr int kFrameA = 4;
inline constexpr int kFrameB = 5;
// The picture of frame `i`: "Graficos/e30f" and the digit for the digit
// frames, "e30fa" and "e30fb" for the last two.
std::string framePicture(int frame);

enum class Bip { None, AnyChannel, OwnChannel };
enum class Then { Nothing, CluePhoto, ClearAllFrames };

struct Cue {
  double atMs;  // from the projection's start
  int frame;
  double alpha;   // where the frame goes
  double fadeMs;  // 0: at once
  Bip bip;
  Then whenDone;  // when the frame's change has ended
};

inline constexpr std::array<Cue, 7> kCues{{
    {0, 0, 1, 500, Bip::AnyChannel, Then::Nothing},
    {3000, 1, 1, 0, Bip::OwnChannel, Then::Nothing},
    {6000, 2, 1, 0, Bip::OwnChannel, Then::Nothing},
    {9000, 3, 1, 0, Bip::OwnChannel, Then::Nothing},
    {12000, kFrameA, 1, 1000, Bip::None, Then::Nothing},
    // Frame B's fade-out begins before its fade-in ends: the later fade
    // wins from the alpha reached then, and the clue photo still comes
    // when the fade-in's 4000 ms are over.
    {15000, kFrameB, 1, 4000, Bip::None, Then::CluePhoto},
    {18000, kFrameB, 0, 2000, Bip::None, Then::ClearAllFrames},
}};

}  // namespace act1::projector
