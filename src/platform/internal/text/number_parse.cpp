// Locale-free parsing of decimal text through std::from_chars, which never throws and reads only the
// "C" forms.
#include <charconv>
#include <limits>

#include "platform/text_format.h"

namespace eng {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off a leading sign; the rest must then start with a digit (or a point for floats), so that
// texts like "+-1" or "--1" are refused.
bool take_sign(std::string_view& s, bool& negative) {
  negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  return !s.empty();
}

template <class T>
std::optional<T> parse_floating(std::string_view text) {
  std::string_view s = trimmed(text);
  bool negative = false;
  if (!take_sign(s, negative)) return std::nullopt;
  if (s == "NaN") return std::numeric_limits<T>::quiet_NaN();
  if (s == "Infinity") return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  if (!is_digit(s.front()) && s.front() != '.') return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::optional<int> parse_int(std::string_view text) {
  std::string_view s = trimmed(text);
  bool negative = false;
  if (!take_sign(s, negative) || !is_digit(s.front())) return std::nullopt;
  // Read as a wider magnitude so that the most negative int parses.
  long long magnitude = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  const long long value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> parse_float(std::string_view text) { return parse_floating<float>(text); }
std::optional<double> parse_double(std::string_view text) { return parse_floating<double>(text); }

}  // namespace eng
