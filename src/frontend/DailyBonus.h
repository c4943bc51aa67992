#pragma once
// The wall-clock waits of the menu's rewards: when the lucky wheel may be spun again (by the hours
// part of the time since the stored "timeHr"), the hourly countdown since "time", and the daily
// restamp of "PlayDate". A stored date that cannot be read back ends its step for that frame, with one
// warning per key and visit.
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/SettingKeys.h"
#include "platform/behaviour.h"
#include "platform/date_time.h"
#include "platform/ref.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class DailyBonus : public SnakeCarrier<eng::Behaviour, snake_forms::kTrimmedTrigger> {
 public:
  static inline bool LetsSpin = false;  // the wheel may be spun; cleared by the wheel's stop

  int hrs = 11;      // hours of the wheel's wait
  int minsHrs = 59;  // minutes shown by the wheel's countdown
  int mins = 59;     // minutes shown by the hourly countdown
  int secs = 60;     // seconds shown by both countdowns
  bool dayPast = false;
  bool halfHourPassed = false;
  bool halfdaypassed = false;

  eng::Ref<eng::Text> time;     // the hourly countdown
  eng::Ref<eng::Text> hrstime;  // the wheel's countdown

  void start() override;
  void update() override;

  void Day(int dayNo);

 private:
  void check_day();
  void show_hourly_countdown(const eng::DateTime& now);
  void show_wheel_wait(const eng::DateTime& now);
  // Now minus the stored date, or nullopt (warned once per key) when it cannot be read back.
  std::optional<eng::TimeDifference> elapsed_since(const keys::StringKey& key, const eng::DateTime& now);

  std::vector<std::string_view> warned_keys_;
};
