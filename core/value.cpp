/*
 * Converts game values between numbers and the text of the save line. Text is parsed only when a
 * number is asked for, so a value that was loaded and never set is written back unchanged: "0.60"
 * stays "0.60".
 */
#include "core/value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {

std::string formatNumber(double value) {
  if (value == 0) return "0";  // also turns -0 into "0"
  char buf[64];
  // Fourteen digits hide the rounding noise of doubles: 0.1 + 0.2 is written "0.3".
  std::snprintf(buf, sizeof buf, "%.14g", value);
  return buf;
}

std::optional<double> parseNumber(std::string_view text) {
  size_t i = 0, n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // A digit is needed on at least one side of the point, so "5." and ".5" pass while "", "-" and
  // "." fail.
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  // The grammar above is a subset of what strtod reads, so it reads it all.
  std::string copy(text);
  // strtod needs a terminating zero, which a string_view does not promise; hence the copy.
  return std::strtod(copy.c_str(), nullptr);
}

double Value::number() const {
  if (const double* d = std::get_if<double>(&v_)) return *d;
  auto parsed = parseNumber(std::get<std::string>(v_));
  return parsed ? *parsed : 0;
}

std::string Value::written() const {
  if (const double* d = std::get_if<double>(&v_)) return formatNumber(*d);
  return std::get<std::string>(v_);
}

}  // namespace game
