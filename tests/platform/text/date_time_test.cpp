/*
 * Checks a calendar date and time in three forms: as text written and read by a pattern, as a
 * count of seconds from the start of 1970, and as the difference of two times. Reading gives an
 * empty optional for text it refuses, while a count of seconds outside years 1 to 9999 is clamped
 * to the nearest end. The text tests use the same pattern for both directions, and the calendar
 * tests rely on each day being exactly 86400 seconds long.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/date_time.h"

namespace {

using eng::DateTime;

TEST(DateText, FormatsThePatternsTheGameWrites) {
  const DateTime share{2024, 3, 3, 14, 5, 9};
  // Letters differ by case and count: MM is the month and mm the minute, and a doubled letter pads
  // to two digits where a single one does not, so March is 03 in one pattern and 3 in another. The
  // year 7 is padded to 0007.
  EXPECT_EQ(eng::format_date(share), "2024-03-03 14:05:09");
  EXPECT_EQ(eng::format_date(share, "yyyy-MM-dd-HHmmss"), "2024-03-03-140509");
  EXPECT_EQ(eng::format_date(share, "d/M/yyyy H:mm"), "3/3/2024 14:05");
  EXPECT_EQ(eng::format_date(DateTime{7, 12, 31, 0, 0, 0}), "0007-12-31 00:00:00");
}

TEST(DateText, DefaultFormReadsBackToTheSecond) {
  // The values cover a leap day, both ends of the calendar and a time before 1970, whose count of
  // seconds is negative.
  const DateTime times[] = {{2024, 2, 29, 23, 59, 59}, {1, 1, 1, 0, 0, 0}, {9999, 12, 31, 23, 59, 59},
                            {1969, 12, 31, 12, 0, 1}};
  for (const DateTime& t : times) EXPECT_EQ(eng::parse_date(eng::format_date(t)), t) << eng::format_date(t);
  EXPECT_EQ(eng::parse_date("2024-03-03-140509", "yyyy-MM-dd-HHmmss"), (DateTime{2024, 3, 3, 14, 5, 9}));
  EXPECT_EQ(eng::parse_date(" 2024-03-03 14:05:09 "), (DateTime{2024, 3, 3, 14, 5, 9}));
  // The pattern has no seconds, so they read as 0, and a single H accepts the one-digit hour 4.
  EXPECT_EQ(eng::parse_date("3/3/2024 4:05", "d/M/yyyy H:mm"), (DateTime{2024, 3, 3, 4, 5, 0}));
}

TEST(DateText, MalformedOrImpossibleTextIsRefused) {
  // Besides wrong widths and separators, the list holds fields that are out of range by one and
  // days their month lacks. 1900 is no leap year because a century year must divide by 400; 2000
  // does, so its February 29 is accepted below.
  const char* texts[] = {
      "",
      "garbage",
      "2024-03-03",
      "2024-03-03 14:05",
      "2024-03-03 14:05:09x",
      "2024-3-03 14:05:09",
      "24-03-03 14:05:09",
      "2024/03/03 14:05:09",
      "2024-13-01 00:00:00",
      "2024-00-10 00:00:00",
      "2023-02-29 00:00:00",
      "1900-02-29 00:00:00",
      "2024-04-31 00:00:00",
      "2024-01-01 24:00:00",
      "2024-01-01 00:60:00",
      "2024-01-01 00:00:60",
      "0000-01-01 00:00:00",
      "2024-01-01T00:00:00",
      "-024-01-01 00:00:00",
      "2024-01-01  00:00:00",
  };
  for (const char* t : texts) EXPECT_EQ(eng::parse_date(t), std::nullopt) << '"' << t << '"';
  EXPECT_TRUE(eng::parse_date("2000-02-29 00:00:00"));
}

TEST(DateTime, SecondsOnTheCivilLineRoundTripAcrossCalendarEdges) {
  EXPECT_EQ(DateTime::from_seconds(0), (DateTime{1970, 1, 1, 0, 0, 0}));
  // One second before zero belongs to the previous day. Division that truncates toward zero would
  // leave it on day 0 with a negative time, so the day has to be rounded down.
  EXPECT_EQ(DateTime::from_seconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
  // 951782400 is 11016 * 86400: 30 years with 7 leap days make 10957 days, and January 31 plus 28
  // days of February add 59.
  EXPECT_EQ(DateTime::from_seconds(951782400), (DateTime{2000, 2, 29, 0, 0, 0}));
  EXPECT_EQ((DateTime{2024, 2, 28, 23, 0, 0}.add_seconds(3600)), (DateTime{2024, 2, 29, 0, 0, 0}));
  EXPECT_EQ((DateTime{2023, 2, 28, 23, 0, 0}.add_seconds(3600)), (DateTime{2023, 3, 1, 0, 0, 0}));
  EXPECT_EQ((DateTime{2100, 2, 28, 12, 0, 0}.add_seconds(86400)), (DateTime{2100, 3, 1, 12, 0, 0}));
  EXPECT_EQ((DateTime{2023, 12, 31, 23, 59, 59}.add_seconds(1)), (DateTime{2024, 1, 1, 0, 0, 0}));
  EXPECT_EQ((DateTime{2024, 3, 1, 0, 0, 0}.add_seconds(-1)), (DateTime{2024, 2, 29, 23, 59, 59}));
  // Every day of four centuries maps back to itself and follows the one before.
  int64_t previous = DateTime{1899, 12, 31, 0, 0, 0}.to_seconds();
  // Years 1900 to 2299 span one full 400-year cycle of leap rules, 146097 days. The checks inside
  // are ASSERTs, so the first day out of line ends the test instead of repeating the failure for
  // the days after it.
  for (int y = 1900; y < 2300; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= eng::days_in_month(y, m); ++d) {
        const DateTime dt{y, m, d, 0, 0, 0};
        const int64_t s = dt.to_seconds();
        ASSERT_EQ(s - previous, 86400) << eng::format_date(dt);
        ASSERT_EQ(DateTime::from_seconds(s), dt);
        previous = s;
      }
}

TEST(DateTime, OutOfRangeSecondsClampToTheCalendar) {
  EXPECT_EQ(DateTime::from_seconds(INT64_MIN), (DateTime{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(DateTime::from_seconds(INT64_MAX), (DateTime{9999, 12, 31, 23, 59, 59}));
}

// The signed parts add up to total: days * 86400 + hours * 3600 + minutes * 60 + seconds.
struct DifferenceCase {
  DateTime later, earlier;
  int64_t days;
  int hours, minutes, seconds;
  int64_t total;
};

TEST(DateTime, DifferencesSplitIntoTruncatedParts) {
  // Parts are cut toward zero, so a negative difference has no positive part: -90 seconds is -1
  // minute and -30 seconds, not -1 day and a remainder. A change of date alone is no day either:
  // 81000 seconds across midnight are 22 hours and 30 minutes.
  const DifferenceCase cases[] = {
      {{2024, 3, 1, 0, 0, 0}, {2024, 2, 28, 0, 0, 0}, 2, 0, 0, 0, 2 * 86400},
      {{2023, 3, 1, 0, 0, 0}, {2023, 2, 28, 0, 0, 0}, 1, 0, 0, 0, 86400},
      {{2025, 1, 1, 0, 0, 5}, {2024, 12, 31, 22, 58, 0}, 0, 1, 2, 5, 3725},
      {{2025, 1, 1, 0, 0, 0}, {2024, 1, 1, 0, 0, 0}, 366, 0, 0, 0, 366 * 86400},
      {{2024, 5, 2, 10, 0, 0}, {2024, 5, 1, 11, 30, 0}, 0, 22, 30, 0, 81000},
      {{2024, 1, 1, 0, 0, 0}, {2024, 1, 1, 0, 1, 30}, 0, 0, -1, -30, -90},
      {{2024, 1, 1, 0, 0, 0}, {2024, 1, 2, 1, 0, 0}, -1, -1, 0, 0, -90000},
  };
  for (const DifferenceCase& c : cases) {
    const eng::TimeDifference d = eng::difference(c.later, c.earlier);
    const std::string label = eng::format_date(c.later) + " - " + eng::format_date(c.earlier);
    EXPECT_EQ(d.days, c.days) << label;
    EXPECT_EQ(d.hours, c.hours) << label;
    EXPECT_EQ(d.minutes, c.minutes) << label;
    EXPECT_EQ(d.seconds, c.seconds) << label;
    EXPECT_EQ(d.total_seconds, c.total) << label;
  }
}

}  // namespace
