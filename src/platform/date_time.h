#pragma once
// Date text: local civil date and time to the second, with our own calendar arithmetic (proleptic
// Gregorian, no time zone, no locale). Seconds count on the local civil time line from
// 1970-01-01 00:00:00, so adding and subtracting never depend on the machine.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The default text form of a date and time; what the settings store keeps and reads back.
inline constexpr std::string_view kDefaultDateFormat = "yyyy-MM-dd HH:mm:ss";

// A difference of two times, split like the common engines do: each part truncated toward zero and
// carrying the sign of the whole (−90 s is 0 days, 0 hours, −1 minute, −30 seconds).
struct TimeDifference {
  int64_t days = 0;
  int hours = 0;    // −23 to 23
  int minutes = 0;  // −59 to 59
  int seconds = 0;  // −59 to 59
  int64_t total_seconds = 0;
};

struct DateTime {
  int year = 1970;  // 1 to 9999
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to the month's length
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Seconds outside year 1 to 9999 are clamped to its first or last second.
  static DateTime from_seconds(int64_t local_seconds);
  int64_t to_seconds() const;
  DateTime add_seconds(int64_t seconds) const { return from_seconds(to_seconds() + seconds); }
  bool valid() const;
  bool operator==(const DateTime&) const = default;
};

// a − b.
TimeDifference difference(const DateTime& a, const DateTime& b);

bool is_leap_year(int year);
int days_in_month(int year, int month);

// The machine's local time now, and the local time of a Unix time stamp.
DateTime machine_local_time();
DateTime local_time_of_unix(int64_t unix_seconds);

// Pattern letters: a run of y, M, d, H, m or s is the year, month, day, hour (0 to 23), minute or
// second, zero-padded to the run's length ("yyyy", "MM", "H"); every other character is copied as it
// is. "yyyy-MM-dd-HHmmss" -> "2024-03-03-140509".
std::string format_date(const DateTime& dt, std::string_view pattern = kDefaultDateFormat);
// Reads text in such a pattern: a run of two or more letters takes exactly that many digits (a year
// run exactly four), a single letter one or two; literal characters must match. Spaces around the
// text are ignored. Anything that does not match, or a date or time that does not exist, gives
// nullopt.
std::optional<DateTime> parse_date(std::string_view text, std::string_view pattern = kDefaultDateFormat);

}  // namespace eng
