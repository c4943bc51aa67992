/*
 * Converts numbers and dates to and from text and does the calendar arithmetic behind them.
 * Numbers are first reduced to their shortest round-trip digits and a decimal exponent, then laid
 * out in fixed or scientific form, so rounding works on decimal digits and not on the binary
 * value. Dates become a count of seconds from 0001-01-01, which makes a difference a plain
 * subtraction. Date parsing checks the shape of the text first, then the ranges of its fields.
 */
#include "platform/text_format.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <string>

namespace eng {

namespace {

// Digits and decimal exponent of the shortest representation: value = 0.d1d2d3... * 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

template <class T>
Decimal shortest(T value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string s(buf, res.ptr);
  Decimal d;
  size_t i = 0;
  if (s[0] == '-') {
    d.negative = true;
    i = 1;
  }
  size_t e = s.find('e');
  for (size_t k = i; k < e; ++k)
    if (s[k] != '.') d.digits += s[k];
  // The added one moves the point in front of the first digit: 12.5 prints as "1.25e+01" and
  // becomes digits "125" with exponent 2.
  d.exponent = std::stoi(s.substr(e + 1)) + 1;
  return d;
}

// Callers pass only non-finite values, so whatever is not NaN is an infinity.
std::string special(double v) {
  if (std::isnan(v)) return "NaN";
  return v > 0 ? "Infinity" : "-Infinity";
}

// Rounds halves away from zero by looking at the first dropped decimal digit: 1.005 to two
// decimals has fraction "005" and gives 1.01, although the stored binary value lies slightly below
// the half.
std::string fixed_from(Decimal d, int decimals) {
  if (decimals < 0) decimals = 0;
  // Digits before the point and after it, padded with zeros.
  std::string integer, fraction;
  // An exponent beyond the digits pads with zeros: "12" with exponent 4 gives "1200". An exponent
  // of zero or less leaves this part empty.
  for (int k = 0; k < d.exponent; ++k) integer += k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(k)] : '0';
  for (int k = d.exponent; k < static_cast<int>(d.digits.size()); ++k)
    fraction += k < 0 ? '0' : d.digits[static_cast<size_t>(k)];
  if (d.exponent < 0) fraction = std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
  if (integer.empty()) integer = "0";
  bool round_up = static_cast<int>(fraction.size()) > decimals && fraction[static_cast<size_t>(decimals)] >= '5';
  fraction.resize(static_cast<size_t>(decimals), '0');
  // Both parts are joined so that a carry can cross the point: 9.99 to one decimal is "99", turns
  // to "00" and then "100", and prints 10.0.
  std::string all = integer + fraction;
  if (round_up) {
    int k = static_cast<int>(all.size()) - 1;
    while (k >= 0 && all[static_cast<size_t>(k)] == '9') all[static_cast<size_t>(k--)] = '0';
    if (k < 0)
      all.insert(all.begin(), '1');
    else
      ++all[static_cast<size_t>(k)];
  }
  // The split counts from the end, so a digit inserted by the carry falls into the integer part.
  std::string out = all.substr(0, all.size() - static_cast<size_t>(decimals));
  if (decimals > 0) out += "." + all.substr(all.size() - static_cast<size_t>(decimals));
  // A negative value that rounds to all zeros loses its sign.
  bool zero = all.find_first_not_of('0') == std::string::npos;
  return d.negative && !zero ? "-" + out : out;
}

template <class T>
std::string number_text(T value) {
  if (!std::isfinite(value)) return special(value);
  // Unlike the fixed form, this one keeps the sign of negative zero.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  Decimal d = shortest(value);
  int exp10 = d.exponent - 1;  // value = d1.d2d3... * 10^exp10
  std::string out = d.negative ? "-" : "";
  // Plain form covers exponents -4 to 14: 0.0001 stays plain, while 0.00001 gives "1E-05" and 1e15
  // gives "1E+15".
  if (exp10 >= 15 || exp10 < -4) {
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    std::string e = std::to_string(std::abs(exp10));
    if (e.size() < 2) e = "0" + e;
    return out + (exp10 < 0 ? "E-" : "E+") + e;
  }
  // The sign is already in the output and must not be added twice.
  d.negative = false;
  // Asks for just the decimals the digits need, so nothing is rounded: 12.5 has three digits and
  // exponent 2, hence one decimal.
  int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
  return out + fixed_from(d, decimals);
}

int64_t days_from_civil(int64_t y, int m, int d) {
  // Days since 0001-01-01 (Howard Hinnant's algorithm, shifted).
  y -= m <= 2;
  // Years now start in March, which puts the leap day last. An era is 400 years, and the adjusted
  // division rounds down for negative years too.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Months count from March as 0; the 153 formula gives the days before each, such as 31 for
  // April.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 0001-01-01 is day 306 of the March-based year 0, so subtracting 306 makes it day 0.
  return era * 146097 + doe - 306;
}

// Inverse of days_from_civil; the two must keep the same shift of 306.
void civil_from_days(int64_t z, int& y, int& m, int& d) {
  z += 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365, so the last day of a leap year does not spill
  // into the next one.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the March-based year, so they belong to the next calendar year.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The month must be 1 to 12, as it indexes the table; valid() tests it before calling.
int days_in_month(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

std::string two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

std::string format_fixed(double value, int decimals) {
  if (!std::isfinite(value)) return special(value);
  if (value == 0) return fixed_from(Decimal{false, "0", 1}, decimals);
  return fixed_from(shortest(value), decimals);
}

std::string format_fixed(float value, int decimals) {
  if (!std::isfinite(value)) return special(value);
  if (value == 0) return fixed_from(Decimal{false, "0", 1}, decimals);
  return fixed_from(shortest(value), decimals);
}

std::string format_number(double value) { return number_text(value); }
std::string format_number(float value) { return number_text(value); }

// from_chars takes no leading plus, so it is removed here. The whole text must be consumed, so
// spaces, trailing letters, empty text and values outside int all give nullopt.
std::optional<int> parse_int(std::string_view text) {
  int v = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<float> parse_float(std::string_view text) {
  float v = 0;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

int64_t DateTime::to_seconds() const {
  return days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::from_seconds(int64_t seconds) {
  // Rounds down for negative counts so that the rest stays within 0 to 86399: -1 becomes day -1
  // with rest 86399, that is 23:59:59 on the day before.
  int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  int64_t rest = seconds - days * 86400;
  DateTime t;
  civil_from_days(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

DateTime DateTime::local_now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool DateTime::valid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

// Division truncates toward zero, so a negative span has no positive part: -90 seconds gives
// minutes -1 and seconds -30.
TimeSpan operator-(const DateTime& a, const DateTime& b) {
  TimeSpan s;
  s.total_seconds = a.to_seconds() - b.to_seconds();
  int64_t rest = s.total_seconds;
  s.days = rest / 86400;
  rest -= s.days * 86400;
  s.hours = static_cast<int>(rest / 3600);
  s.minutes = static_cast<int>(rest / 60 % 60);
  s.seconds = static_cast<int>(rest % 60);
  return s;
}

// Tokens are case-sensitive, with "MM" for the month and "mm" for the minute; any other character
// is copied as it stands.
std::string format_date(const DateTime& t, std::string_view pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    // substr shortens at the end of the pattern, so a partial token there simply fails to match.
    auto is = [&](std::string_view token) { return pattern.substr(i, token.size()) == token; };
    if (is("yyyy")) {
      std::string y = std::to_string(t.year);
      out += std::string(y.size() < 4 ? 4 - y.size() : 0, '0') + y;
      i += 4;
    } else if (is("MM")) {
      out += two(t.month), i += 2;
    } else if (is("dd")) {
      out += two(t.day), i += 2;
    } else if (is("HH")) {
      out += two(t.hour), i += 2;
    } else if (is("mm")) {
      out += two(t.minute), i += 2;
    } else if (is("ss")) {
      out += two(t.second), i += 2;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

std::string format_date(const DateTime& t) { return format_date(t, "yyyy-MM-dd HH:mm:ss"); }

std::optional<DateTime> parse_date(std::string_view text) {
  // Exactly "yyyy-MM-dd HH:mm:ss".
  if (text.size() != 19) return std::nullopt;
  static const std::string_view shape = "dddd-dd-dd dd:dd:dd";
  for (size_t i = 0; i < shape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
  }
  // The shape check has proved these ranges to be digits, so parse_int has a value to dereference.
  auto num = [&](size_t at, size_t n) { return *parse_int(text.substr(at, n)); };
  DateTime t{num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)};
  // The shape alone admits dates such as 2023-02-29, which are refused here.
  if (!t.valid()) return std::nullopt;
  return t;
}

}  // namespace eng
