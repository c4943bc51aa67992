// Shortest round-trip digits through std::to_chars, whose scientific form "d.ddde±XX" is split into
// digits and a decimal exponent.
#include "platform/internal/text/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng::text {
namespace {

// The magnitude is printed without its sign and split at the 'e', so 123.0 gives "1.23e+02" and
// ends as digits "123" with point 3.
template <class T>
DecimalDigits split(T value) {
  DecimalDigits d;
  d.negative = std::signbit(value);
  // Zero leaves the digits empty and point at 0, but keeps its sign, so -0.0 still reports
  // negative.
  if (value == 0) return d;
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  const char* end = result.ptr;
  const char* p = buf;
  for (; p != end && *p != 'e'; ++p)
    if (*p != '.') d.digits.push_back(*p);
  int exponent = 0;
  // from_chars reads a minus sign but refuses a plus, so "e+02" is entered after the plus.
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  d.point = exponent + 1;
  return d;
}

}  // namespace

DecimalDigits shortest_digits(double value) { return split(value); }
DecimalDigits shortest_digits(float value) { return split(value); }

const char* non_finite_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return nullptr;
}

}  // namespace eng::text
