/*
 * Extends the caller's entry digit by digit and judges it once full.
 */
#include "act1/telephone_dial.h"

namespace act1 {

namespace {

constexpr int kZeroChannel = 5;

}  // namespace

DialStep dialDigit(std::string& entry, char digit, bool lineAlive) {
  if (entry.size() >= kTelephoneDigits) return {};
  DialStep step{.turns = true};
  // The size plus one counts the digit about to be added: a 0 dialled eighth gets channel 5, one
  // dialled ninth keeps any channel.
  if (digit == '0' && entry.size() + 1 < kTelephoneDigits) step.channel = kZeroChannel;
  entry.push_back(digit);
  if (entry.size() < kTelephoneDigits) return step;
  if (entry != kTelephoneNumber) step.verdict = DialVerdict::WrongNumber;
  else step.verdict = lineAlive ? DialVerdict::LatchOpens : DialVerdict::DeadLine;
  return step;
}

}  // namespace act1
