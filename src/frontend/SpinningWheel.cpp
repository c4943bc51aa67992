/*
 * Turns the wheel in fixed steps after SpinFunction sets spin, and settles the result when timer
 * runs out. stop looks up the sector under the final angle; paying and empty sectors go through
 * end_use, which clears spin, while a spin-again result leaves it set so that the turn goes on.
 * Winnings go to the stored cash, and LetsSpin tells the menu that the wheel is used up.
 */
#include "frontend/SpinningWheel.h"

#include <array>
#include <string>

#include "frontend/DailyBonus.h"
#include "frontend/SettingKeys.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace {

// The turn per step is the time left times this factor: 4.5 degrees with 3 seconds left, 1.5 with
// 1 second left.
constexpr float kDegreesPerSecondLeft = 1.5f;
constexpr float kSpinTimerAfterStop = 250;

struct SectorRow {
  float from, to;  // both excluded
  WheelSector sector;
};

using Kind = WheelSector::Kind;
// The 5$ sector wraps through 0: above 344 or below 14.
constexpr float kWrapFrom = 344, kWrapTo = 14;
constexpr WheelSector kWrapSector{Kind::Pays, 5};
// Neighbouring rows leave small gaps: 35.5 lies in none of them and falls through to the default,
// which is spin again.
constexpr std::array<SectorRow, 11> kSectors{{
    {15, 35, {Kind::SpinAgain, 0}},
    {36, 66, {Kind::Pays, 10}},
    {67, 97, {Kind::Nothing, 0}},
    {98, 128, {Kind::Pays, 15}},
    {129, 159, {Kind::SpinAgain, 0}},
    {160, 190, {Kind::Pays, 20}},
    {191, 221, {Kind::Nothing, 0}},
    {222, 252, {Kind::Pays, 25}},
    {253, 283, {Kind::SpinAgain, 0}},
    {284, 314, {Kind::Pays, 30}},
    {315, 343, {Kind::Nothing, 0}},
}};

int first_turn_seconds() { return eng::Rand::range(2, 5); }
int next_turn_seconds() { return eng::Rand::range(4, 7); }

}  // namespace

WheelSector wheel_sector(float degrees) {
  if (degrees > kWrapFrom || degrees < kWrapTo) return kWrapSector;
  for (const SectorRow& row : kSectors)
    if (degrees > row.from && degrees < row.to) return row.sector;
  return {};
}

// Loads the first duration in advance; without it the first step after a spin would stop at once.
void SpinningWheel::start() { timer = static_cast<float>(first_turn_seconds()); }

void SpinningWheel::fixed_update() {
  if (!spin) return;
  if (timer > 0) {
    timer -= eng::Time::delta_time();
    transform().rotate({0, 0, timer * kDegreesPerSecondLeft});
  }
  // Tested after the countdown, so the result is settled in the same step in which the time runs
  // out.
  if (timer <= 0) stop();
}

void SpinningWheel::SpinFunction() { spin = true; }

void SpinningWheel::stop() {
  const WheelSector sector = wheel_sector(transform().local_euler_angles().z);
  switch (sector.kind) {
    case Kind::Pays:
      pay(sector.cash);
      break;
    case Kind::Nothing:
      end_use();
      break;
    // spin stays true here, so with the new timer set below the next step carries on turning
    // without a press.
    case Kind::SpinAgain:
      Spinbutton->set_active(false);
      break;
  }
  // Needed after each result: it feeds the repeated turn, or waits ready for the next
  // SpinFunction.
  timer = static_cast<float>(next_turn_seconds());
  eng::log_info("SpinningWheel", "reward");
}

void SpinningWheel::pay(int cash) {
  const std::string amount = std::to_string(cash);
  keys::add(keys::kCash, cash);
  reward->text = amount + "$";
  CashReward->text = "You Have Been Rewarded " + amount + "$ Cash !!!";
  end_use();
  CashReward_Panel->set_active(true);
}

// Restarts the wheel's wait: the menu shows the spin timer again and the clock stamp is now.
void SpinningWheel::end_use() {
  // The menu's show_cool_downs counts this value down while the menu is open.
  keys::write(keys::kSpinTimer, kSpinTimerAfterStop);
  keys::write(keys::kTimeHr, eng::format_date(eng::Engine::current().local_now()));
  DailyBonus::LetsSpin = false;
  spin = false;
  Spinbutton->set_active(false);
}

ENG_REGISTER_TYPE(SpinningWheel, eng::Behaviour) {
  ENG_FIELD(spin);
  ENG_FIELD(timer);
  ENG_FIELD(Spinbutton);
  ENG_FIELD(reward);
  ENG_FIELD(CashReward);
  ENG_FIELD(CashReward_Panel);
  ENG_METHOD(SpinFunction);
  register_snake_copies(type);
}
