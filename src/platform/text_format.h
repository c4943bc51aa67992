#pragma once
// Number text, independent of the machine's locale: "." is always the decimal point, there are no
// group separators. Integers use std::to_string.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Fixed-point text with `decimals` digits after the point (the "F0", "F1", "F2" forms; decimals are
// clamped to 0..100). The value's shortest round-trip decimal form (of its own type: a float is not
// widened first) is rounded half away from zero, so the rounding follows the digits the user would
// see: 2.5 -> "3", -0.5 -> "-1", 1.005 F2 -> "1.01", 2.675f F2 -> "2.68". A result that rounds to zero
// carries no sign (-0.004 F2 -> "0.00"). NaN and the infinities read "NaN", "Infinity", "-Infinity".
std::string format_fixed(double value, int decimals);
std::string format_fixed(float value, int decimals);

// The default number text: the shortest digits that read back to the same value. Plain positional
// form while the decimal exponent fits, else "d.dddE+XX" (at least two exponent digits): exponent form
// for |v| < 0.0001 and for values with more integer digits than max(7, their digit count) for float,
// max(15, their digit count) for double. 0.5f -> "0.5", 5 -> "5", 0.1f -> "0.1", 1e7f -> "1E+07",
// 12345678f -> "12345678", 1e15 -> "1E+15", 1e-5 -> "1E-05". Negative zero reads "0".
std::string format_number(float value);
std::string format_number(double value);

// Parsing of decimal text: optional spaces around, an optional sign, digits (for floats also a point,
// an exponent, "NaN", "Infinity"). Anything else, an empty text or a value out of range gives nullopt.
std::optional<int> parse_int(std::string_view text);
std::optional<float> parse_float(std::string_view text);
std::optional<double> parse_double(std::string_view text);

}  // namespace eng
