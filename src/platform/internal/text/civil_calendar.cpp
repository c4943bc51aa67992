// Civil dates to day counts and back. Years are shifted to start in March, so the leap day is the
// last day of a shifted year, and counted in 400-year eras of 146097 days, which repeat exactly.
#include <algorithm>
#include <ctime>

#include "platform/date_time.h"

namespace eng {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kDaysPerEra = 146097;
constexpr int64_t kEpochShift = 719468;  // days from 0000-03-01 to 1970-01-01

// Division rounding down, where C++ rounds toward zero. Second -1 must fall on day -1 at second
// 86399 of that day, not on day 0 with a negative time.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Expects a month from 1 to 12. For 1970-01-01 the shifted year is 1969, so era 4, year 369 and
// day 306 of that year; the day of the era is 135080, and 4 * 146097 + 135080 - 719468 = 0.
int64_t days_from_civil(int year, int month, int day) {
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = floor_div(y, 400);
  const int64_t year_of_era = y - era * 400;                           // 0 to 399
  const int64_t shifted_month = month > 2 ? month - 3 : month + 9;     // March is 0
  // (153 * m + 2) / 5 is the number of days before shifted month m: 0 for March, 31 for April, 61
  // for May.
  const int64_t day_of_year = (153 * shifted_month + 2) / 5 + day - 1;  // 0 to 365
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * kDaysPerEra + day_of_era - kEpochShift;
}

void civil_from_days(int64_t days, int& year, int& month, int& day) {
  const int64_t z = days + kEpochShift;
  const int64_t era = floor_div(z, kDaysPerEra);
  const int64_t day_of_era = z - era * kDaysPerEra;  // 0 to 146096
  // Takes the leap days out before dividing by 365. The last term matters only on day 146096, the
  // leap day that ends the era: without it the result would be 400 instead of 399.
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Inverse of the month formula above: day 30 gives 0 (March), day 31 gives 1 (April).
  const int64_t shifted_month = (5 * day_of_year + 2) / 153;
  day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
}

const int64_t kFirstSecond = days_from_civil(1, 1, 1) * kSecondsPerDay;
const int64_t kLastSecond = days_from_civil(9999, 12, 31) * kSecondsPerDay + kSecondsPerDay - 1;

}  // namespace

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // With 0 days no day fits a bad month, and the table is never indexed outside its 12 entries.
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

bool DateTime::valid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= days_in_month(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
         second >= 0 && second <= 59;
}

DateTime DateTime::from_seconds(int64_t local_seconds) {
  // Clamped to years 1 to 9999, the range valid() accepts, so out-of-range input gives the first
  // or last representable second.
  const int64_t s = std::clamp(local_seconds, kFirstSecond, kLastSecond);
  const int64_t days = floor_div(s, kSecondsPerDay);
  const int64_t second_of_day = s - days * kSecondsPerDay;
  DateTime dt;
  civil_from_days(days, dt.year, dt.month, dt.day);
  dt.hour = static_cast<int>(second_of_day / 3600);
  dt.minute = static_cast<int>(second_of_day / 60 % 60);
  dt.second = static_cast<int>(second_of_day % 60);
  return dt;
}

int64_t DateTime::to_seconds() const {
  return days_from_civil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

// Division truncates toward zero, so each nonzero field has the sign of the total: when a is 90061
// seconds before b, the result is -1 day, -1 hour, -1 minute and -1 second.
TimeDifference difference(const DateTime& a, const DateTime& b) {
  TimeDifference d;
  d.total_seconds = a.to_seconds() - b.to_seconds();
  d.days = d.total_seconds / kSecondsPerDay;
  d.hours = static_cast<int>(d.total_seconds / 3600 % 24);
  d.minutes = static_cast<int>(d.total_seconds / 60 % 60);
  d.seconds = static_cast<int>(d.total_seconds % 60);
  return d;
}

DateTime local_time_of_unix(int64_t unix_seconds) {
  const std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  // If the conversion fails, the count is split without a zone offset, which gives UTC.
  if (!localtime_r(&t, &local)) return DateTime::from_seconds(unix_seconds);
  // tm counts years from 1900 and months from 0. A leap second, reported as 60, becomes 59 to stay
  // within what valid() accepts.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  std::min(local.tm_sec, 59)};
}

DateTime machine_local_time() { return local_time_of_unix(std::time(nullptr)); }

}  // namespace eng
