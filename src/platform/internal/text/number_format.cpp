// Fixed-point and default number text built from shortest round-trip digits.
#include <algorithm>

#include "platform/internal/text/decimal_digits.h"
#include "platform/text_format.h"

namespace eng {
namespace {

using text::DecimalDigits;

constexpr int kMaxDecimals = 100;

// Rounds to `kept` leading digits, half away from zero (the sign is applied later).
void round_to_digits(DecimalDigits& d, int kept) {
  if (kept >= static_cast<int>(d.digits.size())) return;
  // The first digit lies at least one place below the last kept one, so rounding gives zero: 0.004
  // with one decimal has point -2 and kept -1.
  if (kept < 0) {
    d.digits.clear();
    return;
  }
  // With kept 0 the first digit alone decides: 0.6 with no decimals rounds up, finds nothing to
  // increment and becomes "1" with point 1.
  const bool up = d.digits[kept] >= '5';
  d.digits.resize(kept);
  if (up) {
    int i = kept - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      // A carry through all nines adds a leading digit, so the point moves too: 9.99 to one
      // decimal goes from "99" to "100" and prints 10.0.
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

std::string fixed_text(DecimalDigits d, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  round_to_digits(d, d.point + decimals);
  const int n = static_cast<int>(d.digits.size());
  // Positions outside the stored digits read as zero, which pads both ends: 0.05 has point -1, so
  // its first decimal asks for index -1.
  auto digit_at = [&](int i) { return i >= 0 && i < n ? d.digits[i] : '0'; };
  std::string out;
  // Tested after rounding, so -0.001 with two decimals prints "0.00" without a sign.
  if (d.negative && n > 0) out.push_back('-');
  if (d.point <= 0) out.push_back('0');
  for (int i = 0; i < d.point; ++i) out.push_back(digit_at(i));
  if (decimals > 0) out.push_back('.');
  for (int i = 0; i < decimals; ++i) out.push_back(digit_at(d.point + i));
  return out;
}

std::string default_text(const DecimalDigits& d, int precision) {
  const int n = static_cast<int>(d.digits.size());
  if (n == 0) return "0";
  std::string out = d.negative ? "-" : "";
  // Taking the larger of n and precision keeps a whole number in plain form however many digits it
  // has. With precision 7, 1e7 has one digit and point 8 and prints "1E+07"; 0.0001 has point -3
  // and stays plain.
  if (d.point > std::max(n, precision) || d.point < -3) {
    out.push_back(d.digits[0]);
    if (n > 1) out.append(".").append(d.digits, 1);
    const int exponent = d.point - 1;
    out.append(exponent < 0 ? "E-" : "E+");
    const std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    // The exponent has at least two digits.
    if (e.size() < 2) out.push_back('0');
    return out + e;
  }
  if (d.point <= 0) return out.append("0.").append(-d.point, '0').append(d.digits);
  if (d.point >= n) return out.append(d.digits).append(d.point - n, '0');
  return out.append(d.digits, 0, d.point).append(".").append(d.digits, d.point);
}

}  // namespace

std::string format_fixed(double value, int decimals) {
  if (const char* t = text::non_finite_text(value)) return t;
  return fixed_text(text::shortest_digits(value), decimals);
}

std::string format_fixed(float value, int decimals) {
  if (const char* t = text::non_finite_text(value)) return t;
  return fixed_text(text::shortest_digits(value), decimals);
}

std::string format_number(float value) {
  if (const char* t = text::non_finite_text(value)) return t;
  return default_text(text::shortest_digits(value), 7);
}

std::string format_number(double value) {
  if (const char* t = text::non_finite_text(value)) return t;
  return default_text(text::shortest_digits(value), 15);
}

}  // namespace eng
