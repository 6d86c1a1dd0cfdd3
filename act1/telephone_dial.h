#pragma once

// The rotary telephone's dialling, apart from its pictures: each finger
// hole adds its digit until nine are in, and the ninth digit decides. The
// telephone close-up keeps one entry per visit and asks this what a touch
// on a hole does.

#include <string>
#include <string_view>

namespace act1 {

// The private line's number, compared as text.
inline constexpr std::string_view kTelephoneNumber = "716293740";
inline constexpr size_t kTelephoneDigits = 9;

// What the ninth digit brought.
enum class DialVerdict {
  None,         // fewer than nine digits yet, or the dial takes no more
  LatchOpens,   // the number, with the line alive
  WrongNumber,  // any other number: no dial tone, the close-up starts afresh
  DeadLine,     // the number while the passage is still closed: nothing at all
};

// Any free channel, for the dial's whirr.
inline constexpr int kAnyChannel = -1;

struct DialStep {
  bool turns = false;         // the dial turns and whirrs
  int channel = kAnyChannel;  // where the whirr plays
  DialVerdict verdict = DialVerdict::None;
};

// A touch on the hole of `digit` while the telephone is locked: appends the
// digit to `entry` while it holds fewer than nine, and judges the number at
// the ninth. With nine digits in, a touch does nothing. The hole 0 whirrs
// on effect channel 5 except at the ninth digit.
DialStep dialDigit(std::string& entry, char digit, bool lineAlive);

// A touch on any hole once the latch is open: the dial only turns.
inline DialStep dialOpened() { return {.turns = true}; }

}  // namespace act1
