#pragma once

// One game-state value: a number (after a new game, or once a screen sets it)
// or the text it was read back as from the save line. Both forms compare the
// same once converted, and each is written back exactly as it is held.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace game {

// The save line's number form: general notation with at most 14 significant
// digits, no trailing zeros or point ("0", "1", "0.6", "0.53"); no exponent
// from 0.0001 upward. Negative zero is written "0".
std::string formatNumber(double value);

// Reads a plain decimal number ("0", "1", "0.6", ".5", "-2", "1e-05") and
// nothing else: no blanks, no hexadecimal, no "inf" or "nan".
std::optional<double> parseNumber(std::string_view text);

class Value {
 public:
  Value() = default;
  Value(double number) : v_(number) {}  // NOLINT: numbers are the plain form
  static Value text(std::string text) {
    Value v;
    v.v_ = std::move(text);
    return v;
  }

  bool isText() const { return std::holds_alternative<std::string>(v_); }
  // The value as a number: a text converts as the game's arithmetic would,
  // and a text that is no number counts as 0.
  double number() const;
  // The value as it is written to the save line.
  std::string written() const;

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<double, std::string> v_ = 0.0;
};

}  // namespace game
