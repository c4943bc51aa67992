// The wall-clock waits: the wheel's 11-hour wait by the hours part, the hourly countdown, the day
// check, and stored dates that cannot be read back.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "rewards_fixture.h"

namespace game::test {
namespace {

// Stores stamps a chosen number of seconds before the test clock, opens the menu and compares the
// countdown texts, flags and stored values that follow. The stamps have to be written before
// open_menu, since the checks follow directly on it. A row without an elapsed time stores text
// that cannot be read and expects one warning. Negative elapsed times stand for stamps in the
// future.
constexpr const char* kWheelCountdown = "Canvas/freecashpanel/spintimer";
constexpr const char* kHourlyCountdown = "Canvas/freecashpanel/time";
constexpr const char* kDamaged = "2024-3-3 14:05:09";

// In seconds: hms(1, 2, 3) is 3600 + 120 + 3 = 3723.
constexpr int64_t hms(int64_t h, int64_t m, int64_t s) { return h * kHour + m * 60 + s; }

// A countdown text means still waiting, an elapsed time without one means the wheel is available,
// and neither means a damaged stamp, which leaves the wheel closed and the text alone.
struct WaitRow {
  std::optional<int64_t> elapsed;  // none: a damaged stamp
  const char* countdown;           // nullptr: the wheel is available
};

struct WheelWaitTest : RewardsTest, ::testing::WithParamInterface<WaitRow> {};

TEST_P(WheelWaitTest, TheCountdownOrTheWheelFollowsTheHoursPart) {
  const WaitRow row = GetParam();
  const std::string stamp = row.elapsed ? stamp_before(*row.elapsed) : kDamaged;
  keys::write(keys::kTimeHr, stamp);
  open_menu();
  const std::string shown_before = "0";  // the scene's text
  if (row.countdown) {
    EXPECT_FALSE(DailyBonus::LetsSpin);
    EXPECT_EQ(text(kWheelCountdown), row.countdown);
  } else if (row.elapsed) {
    EXPECT_TRUE(DailyBonus::LetsSpin);
  } else {
    EXPECT_FALSE(DailyBonus::LetsSpin);
    EXPECT_EQ(text(kWheelCountdown), shown_before);
  }
  frames(3);
  EXPECT_EQ(keys::read(keys::kTimeHr), stamp);
  EXPECT_EQ(warnings_naming("timeHr"), row.elapsed ? 0 : 1);
}

// The fields are 11 - h, 59 - m and 60 - s without carry: 1:02:03 gives 10 : 57 : 57 and 0 gives
// 11 : 59 : 60. Whole days drop out, so 26 h acts as 2 h and gives 9 : 59 : 60. A stamp 1:30 ahead
// gives 11 + 1 and 59 + 30.
INSTANTIATE_TEST_SUITE_P(Elapsed, WheelWaitTest,
                         ::testing::Values(WaitRow{0, "11 : 59 : 60"}, WaitRow{hms(1, 2, 3), "10 : 57 : 57"},
                                           WaitRow{hms(10, 59, 59), "1 : 0 : 1"}, WaitRow{hms(11, 0, 0), nullptr},
                                           WaitRow{26 * kHour, "9 : 59 : 60"},
                                           WaitRow{-hms(1, 30, 0), "12 : 89 : 60"},
                                           WaitRow{std::nullopt, nullptr}));

TEST_F(RewardsTest, TheWheelStaysAvailableForTheVisitWhenTheHoursPartWraps) {
  keys::write(keys::kTimeHr, stamp_before(kDay - 2));
  open_menu();
  ASSERT_TRUE(DailyBonus::LetsSpin);
  // The stamp starts 2 s short of a day and about 4 s pass, so the elapsed time is a day and 2 s
  // and the seconds field reads 60 - 2 = 58.
  frames(4 * 60);  // past a whole day: the hours part is 0 again
  EXPECT_EQ(text(kWheelCountdown), "11 : 59 : 58");
  EXPECT_TRUE(DailyBonus::LetsSpin);
  EXPECT_TRUE(object("Canvas/freecashpanel/spin").require_component<eng::Selectable>().interactable);
}

struct HourlyRow {
  std::optional<int64_t> elapsed;
  const char* countdown;  // nullptr: left as it was
};

struct HourlyCountdownTest : RewardsTest, ::testing::WithParamInterface<HourlyRow> {};

TEST_P(HourlyCountdownTest, TheCountdownRepeatsEveryHour) {
  const HourlyRow row = GetParam();
  keys::write(keys::kTime, row.elapsed ? stamp_before(*row.elapsed) : kDamaged);
  open_menu();
  EXPECT_EQ(text(kHourlyCountdown), row.countdown ? row.countdown : "");
  EXPECT_TRUE(object(kHourlyCountdown).active_self());
  EXPECT_EQ(warnings_naming("time"), row.elapsed ? 0 : 1);
}

// The fields are 59 - m and 60 - s with whole hours dropped: 5 h reads like 0, and half an hour
// ahead gives 59 + 30 = 89.
INSTANTIATE_TEST_SUITE_P(Elapsed, HourlyCountdownTest,
                         ::testing::Values(HourlyRow{0, "59 : 60"}, HourlyRow{hms(0, 2, 3), "57 : 57"},
                                           HourlyRow{hms(0, 59, 59), "0 : 1"}, HourlyRow{hms(5, 0, 0), "59 : 60"},
                                           HourlyRow{-hms(0, 30, 0), "89 : 60"},
                                           HourlyRow{std::nullopt, nullptr}));

struct DayRow {
  std::optional<int64_t> elapsed;
  bool restamped;
  int d;
};

struct DayCheckTest : RewardsTest, ::testing::WithParamInterface<DayRow> {};

TEST_P(DayCheckTest, ADayRestampsAndTwoClearD) {
  const DayRow row = GetParam();
  const std::string stamp = row.elapsed ? stamp_before(*row.elapsed) : "garbage";
  keys::write(keys::kPlayDate, stamp);
  keys::write(keys::kD, 5);
  open_menu();
  EXPECT_EQ(keys::read(keys::kPlayDate), row.restamped ? eng::format_date(kClock) : stamp);
  EXPECT_EQ(keys::read(keys::kD), row.d);
  EXPECT_EQ(keys::read(keys::kFirst), 1);
  EXPECT_EQ(warnings_naming("PlayDate"), row.elapsed ? 0 : 1);
}

// Whole days count: 23:59:59 is none, a day and 3 h restamps but keeps the 5, two days restamp and
// clear it. A stamp in the future does neither.
INSTANTIATE_TEST_SUITE_P(Days, DayCheckTest,
                         ::testing::Values(DayRow{hms(23, 59, 59), false, 5}, DayRow{kDay + 3 * kHour, true, 5},
                                           DayRow{2 * kDay, true, 0}, DayRow{9 * kDay + 1, true, 0},
                                           DayRow{-(kDay + 2 * kHour), false, 5},
                                           DayRow{std::nullopt, false, 5}));

TEST_F(RewardsTest, MissingDatesSkipTheirStepsWithOneWarningEachPerVisit) {
  keys::write(keys::kTimeHr, "");
  keys::write(keys::kTime, "");
  keys::write(keys::kPlayDate, "");
  open_menu();
  frames(10);
  EXPECT_FALSE(DailyBonus::LetsSpin);
  for (const char* key : {"timeHr", "time", "PlayDate"}) EXPECT_EQ(warnings_naming(key), 1) << key;
  EXPECT_EQ(keys::read(keys::kTimeHr), "");
}

}  // namespace
}  // namespace game::test
