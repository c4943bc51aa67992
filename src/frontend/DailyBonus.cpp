/*
 * Compares stored dates with the local clock to drive two countdowns and a daily restamp. start
 * resets the waits and checks the day once; update reads the clock once per frame and gives both
 * countdown steps the same moment. Each step gets its time difference from elapsed_since and stops
 * when there is none.
 */
#include "frontend/DailyBonus.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/reflect.h"

namespace {

// Writes the numbers joined by " : " in place, so a frame's text reuses the text's storage.
void show_countdown(eng::Text& text, std::initializer_list<int> parts) {
  // Large enough for the longest call: three ints of at most 11 characters and two separators of 3
  // make 39.
  std::array<char, 64> buffer;
  char* out = buffer.data();
  for (const int part : parts) {
    if (out != buffer.data()) out = std::copy_n(" : ", 3, out);
    out = std::to_chars(out, buffer.data() + buffer.size(), part).ptr;
  }
  text.text.assign(buffer.data(), out);
}

}  // namespace

void DailyBonus::start() {
  hrs = 11;
  minsHrs = 59;
  mins = 59;
  secs = 60;
  // The flag is static and would outlast the last visit; show_wheel_wait sets it again from the
  // stored time.
  LetsSpin = false;
  if (keys::read(keys::kFirst) != 1) keys::write(keys::kFirst, 1);
  check_day();
}

void DailyBonus::update() {
  const eng::DateTime now = eng::Engine::current().local_now();
  show_hourly_countdown(now);
  show_wheel_wait(now);
}

void DailyBonus::Day(int /*dayNo*/) {}

// One day since the stored date restamps it; two or more also clear "d".
void DailyBonus::check_day() {
  const eng::DateTime now = eng::Engine::current().local_now();
  const auto elapsed = elapsed_since(keys::kPlayDate, now);
  // An unreadable date is left as it is, and so is one less than a day old.
  if (!elapsed) return;
  if (elapsed->days == 1) {
    keys::write(keys::kPlayDate, eng::format_date(now));
  } else if (elapsed->days >= 2) {
    keys::write(keys::kPlayDate, eng::format_date(now));
    keys::write(keys::kD, 0);
  }
}

void DailyBonus::show_hourly_countdown(const eng::DateTime& now) {
  const auto elapsed = elapsed_since(keys::kTime, now);
  if (!elapsed) return;
  if (mins - elapsed->minutes < 0) {
    time->game_object().set_active(false);
  } else {
    show_countdown(*time, {mins - elapsed->minutes, secs - elapsed->seconds});
  }
}

// Only the hours part counts, so whole days drop out; once set, LetsSpin stays set for the visit.
void DailyBonus::show_wheel_wait(const eng::DateTime& now) {
  const auto elapsed = elapsed_since(keys::kTimeHr, now);
  if (!elapsed) return;
  // Exactly 11 elapsed hours give 0 and already allow the spin.
  if (hrs - elapsed->hours <= 0) {
    LetsSpin = true;
  } else {
    // After 2 h 10 min 15 s this shows "9 : 49 : 45": 11 - 2, 59 - 10 and 60 - 15. Numbers get no
    // leading zeros.
    show_countdown(*hrstime, {hrs - elapsed->hours, minsHrs - elapsed->minutes, secs - elapsed->seconds});
  }
}

std::optional<eng::TimeDifference> DailyBonus::elapsed_since(const keys::StringKey& key,
                                                            const eng::DateTime& now) {
  const std::string stored = keys::read(key);
  const auto date = eng::parse_date(stored);
  if (!date) {
    // The countdowns call this every frame, so without the list one bad date would log a warning
    // each frame.
    if (std::find(warned_keys_.begin(), warned_keys_.end(), key.name) == warned_keys_.end()) {
      warned_keys_.push_back(key.name);
      eng::log_warning("DailyBonus", "\"" + std::string(key.name) + "\" holds no readable date: \"" +
                                         stored + "\"");
    }
    return std::nullopt;
  }
  return eng::difference(now, *date);
}

ENG_REGISTER_TYPE(DailyBonus, eng::Behaviour) {
  ENG_STATIC(LetsSpin);
  ENG_FIELD(hrs);
  ENG_FIELD(minsHrs);
  ENG_FIELD(mins);
  ENG_FIELD(secs);
  ENG_FIELD(time);
  ENG_FIELD(hrstime);
  register_snake_copies(type);
  ENG_FIELD(dayPast);
  ENG_FIELD(halfHourPassed);
  ENG_FIELD(halfdaypassed);
  ENG_METHOD(Day);
}
