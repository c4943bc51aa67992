#pragma once
// Number and date text, the same on every machine: "." is always the decimal point and nothing
// depends on the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Fixed-point text ("F0", "F1", "F2", ...): the value's shortest decimal form rounded half away from
// zero to `decimals` places (2.5 -> "3", -0.5 -> "-1", 0.125 -> "0.13"). A result that rounds to zero
// has no minus sign. NaN and infinities read "NaN", "Infinity" and "-Infinity".
std::string format_fixed(double value, int decimals);
// A float is rounded from its own shortest form, so 2.675f with two decimals gives "2.68".
std::string format_fixed(float value, int decimals);
// The default number text: the shortest form that reads back ("0.5", "5", "0.33333334"), with an
// exponent ("1E+15", "1E-05") outside 1e-4 <= |v| < 1e15.
std::string format_number(double value);
std::string format_number(float value);

// Whole text as a number, or nothing; no locale, no throw.
std::optional<int> parse_int(std::string_view text);
std::optional<float> parse_float(std::string_view text);

// A local date and time to the second.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  // Seconds since 0001-01-01 00:00:00 in the proleptic Gregorian calendar.
  int64_t to_seconds() const;
  static DateTime from_seconds(int64_t seconds);
  DateTime plus_seconds(int64_t seconds) const { return from_seconds(to_seconds() + seconds); }
  static DateTime local_now();
  bool valid() const;
  bool operator==(const DateTime&) const = default;
};

// The difference a - b split like the common engines' time spans: whole days, then the hours,
// minutes and seconds left (all with the sign of the difference).
struct TimeSpan {
  int64_t total_seconds = 0;
  int64_t days = 0;
  int hours = 0, minutes = 0, seconds = 0;
};
TimeSpan operator-(const DateTime& a, const DateTime& b);

// Patterns of "yyyy", "MM", "dd", "HH", "mm", "ss" and literal characters.
std::string format_date(const DateTime& t, std::string_view pattern);
// The default form "yyyy-MM-dd HH:mm:ss", in which dates are stored and read back.
std::string format_date(const DateTime& t);
std::optional<DateTime> parse_date(std::string_view text);

}  // namespace eng
