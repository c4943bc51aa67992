#pragma once
// The menu on a fixed clock, after a first visit: every date stamped at the clock's start, so a test
// sets only the stamp it is about.
#include <cstdint>
#include <string>

#include "frontend/DailyBonus.h"
#include "frontend/SettingKeys.h"
#include "frontend/SpinningWheel.h"
#include "menu_fixture.h"
#include "platform/date_time.h"
#include "platform/log.h"

namespace game::test {

inline const eng::DateTime kClock{2024, 3, 3, 14, 5, 9};
inline constexpr int64_t kHour = 3600;
inline constexpr int64_t kDay = 24 * kHour;

struct RewardsTest : MenuTest {
  static eng::EngineOptions clocked() {
    eng::EngineOptions o = options();
    o.clock_start = kClock;
    return o;
  }
  RewardsTest() : MenuTest(clocked()) {
    const std::string now = eng::format_date(kClock);
    keys::write(keys::kFirstTimer, 1);
    keys::write(keys::kPlayDate, now);
    keys::write(keys::kTime, now);
    keys::write(keys::kTimeHr, now);
  }
  // The date text of `seconds` before the clock's start (after it, for a negative number).
  static std::string stamp_before(int64_t seconds) { return eng::format_date(kClock.add_seconds(-seconds)); }
  SpinningWheel& wheel() { return object("Canvas/SPinPanel/Wheel").require_component<SpinningWheel>(); }
  // Warning lines that name the key.
  int warnings_naming(const std::string& key) {
    int n = 0;
    for (const auto& line : engine.log().lines())
      if (line.level == eng::LogLevel::Warning && line.text.find('"' + key + '"') != std::string::npos) ++n;
    return n;
  }
};

}  // namespace game::test
