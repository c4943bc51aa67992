/*
 * Checks the text forms of numbers and dates side by side, mostly by writing a value and reading
 * it back. Numbers are rounded from their shortest decimal digits, and text that cannot be read
 * gives an empty optional. Dates also subtract into a span of days, hours, minutes and seconds,
 * and convert to seconds and back, which the last test uses to tie the span and the conversion
 * together.
 */
#include "platform/text_format.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace eng {
namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(TextFormat, FixedRoundsHalfAwayFromZeroOnTheShortestDecimal) {
  // A carry may lengthen the number: 99.995 with two decimals becomes 100.00. Fixed form has no
  // exponent even for large values, so 1e21 is written with its 22 digits. -0.4 and -0.001 round
  // to zero and lose the minus sign.
  const FixedCase cases[] = {
      {0.5, 0, "1"},         {2.5, 0, "3"},       {-0.5, 0, "-1"},    {1.5, 0, "2"},
      {0.49, 0, "0"},        {-0.4, 0, "0"},      {0.125, 2, "0.13"}, {1.005, 2, "1.01"},
      {99.995, 2, "100.00"}, {1.25, 1, "1.3"},    {0, 2, "0.00"},     {-0.001, 2, "0.00"},
      {12345678.9, 0, "12345679"}, {1e-7, 3, "0.000"}, {7, 1, "7.0"},     {-3.14159, 2, "-3.14"},
      {1e21, 0, "1000000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_fixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
  EXPECT_EQ(format_fixed(2.675f, 2), "2.68");  // from the float's own shortest form
  EXPECT_EQ(format_fixed(std::nan(""), 1), "NaN");
  EXPECT_EQ(format_fixed(-std::numeric_limits<double>::infinity(), 0), "-Infinity");
}

TEST(TextFormat, DefaultNumberTextIsTheShortestThatReadsBack) {
  EXPECT_EQ(format_number(0.5f), "0.5");
  EXPECT_EQ(format_number(5.0f), "5");
  EXPECT_EQ(format_number(0.1f), "0.1");
  EXPECT_EQ(format_number(1.0f / 3.0f), "0.33333334");
  EXPECT_EQ(format_number(-12.25), "-12.25");
  EXPECT_EQ(format_number(1e15), "1E+15");
  EXPECT_EQ(format_number(0.00001), "1E-05");
  EXPECT_EQ(format_number(0.0001), "0.0001");
  EXPECT_EQ(format_number(123456789012345.0), "123456789012345");
  EXPECT_EQ(format_number(std::numeric_limits<float>::infinity()), "Infinity");
  // Exact equality is right here, since the shortest text is chosen so that it reads back to the
  // same float.
  EXPECT_EQ(parse_float(format_number(1.0f / 3.0f)), 1.0f / 3.0f);
}

TEST(TextFormat, ParsingNumbersNeedsTheWholeText) {
  EXPECT_EQ(parse_int("42"), 42);
  EXPECT_EQ(parse_int("-7"), -7);
  EXPECT_EQ(parse_int("+3"), 3);
  EXPECT_FALSE(parse_int("4 2"));
  EXPECT_FALSE(parse_int(""));
  // The text is a well-formed number but exceeds the int range, so it is refused as well.
  EXPECT_FALSE(parse_int("99999999999"));
  EXPECT_EQ(parse_float("2.5"), 2.5f);
  EXPECT_FALSE(parse_float("2,5"));
}

TEST(DateText, RoundTripsInTheDefaultForm) {
  DateTime t{2024, 3, 3, 14, 5, 9};
  EXPECT_EQ(format_date(t), "2024-03-03 14:05:09");
  EXPECT_EQ(format_date(t, "yyyy-MM-dd-HHmmss"), "2024-03-03-140509");
  EXPECT_EQ(parse_date(format_date(t)), t);
  // The day is checked against the length of its month in that year: 2023-02-29 fails here, while
  // 2024-02-29 passes below.
  const char* bad[] = {"", "2024-03-03", "2024-3-03 14:05:09", "2024-02-30 00:00:00", "2023-02-29 00:00:00",
                       "2024-03-03 24:00:00", "2024-03-03T14:05:09", "2024-03-03 14:05:09 "};
  for (const char* text : bad) EXPECT_FALSE(parse_date(text)) << text;
  EXPECT_TRUE(parse_date("2024-02-29 23:59:59"));
}

TEST(DateText, DifferencesAcrossMonthYearAndLeapDays) {
  DateTime a{2024, 3, 1, 0, 0, 0};
  DateTime b{2024, 2, 28, 23, 0, 30};
  // From b, one day leads to February 29 at 23:00:30, and 59 minutes 30 seconds remain until
  // midnight: 89970 seconds in total.
  TimeSpan d = a - b;
  EXPECT_EQ(d.days, 1);  // 2024 is a leap year: Feb 29 lies between
  EXPECT_EQ(d.hours, 0);
  EXPECT_EQ(d.minutes, 59);
  EXPECT_EQ(d.seconds, 30);
  EXPECT_EQ((DateTime{2025, 1, 1, 0, 0, 0} - DateTime{2024, 12, 31, 23, 59, 59}).total_seconds, 1);
  EXPECT_EQ((b - a).total_seconds, -(a - b).total_seconds);
  // Adding the gap in seconds to the earlier time has to land exactly on the later one, across the
  // leap day.
  EXPECT_EQ(b.plus_seconds(a.to_seconds() - b.to_seconds()), a);
  // 1970 has no leap day, so 365 days lead to the first day of 1971.
  EXPECT_EQ(DateTime::from_seconds(DateTime{1970, 1, 1, 0, 0, 0}.to_seconds() + 86400 * 365), (DateTime{1971, 1, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace eng
