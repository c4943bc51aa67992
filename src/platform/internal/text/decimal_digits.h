#pragma once
// A finite floating value as its shortest round-trip decimal digits: value = ±0.d1d2d3... × 10^point.
#include <string>

namespace eng::text {

struct DecimalDigits {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int point = 0;
};

DecimalDigits shortest_digits(double value);
DecimalDigits shortest_digits(float value);

// The text of NaN and the infinities, or nullptr for a finite value.
const char* non_finite_text(double value);

}  // namespace eng::text
