// The lucky wheel: what each stopping angle gives, the slowing turn, and the picture under the
// pointer matching the sectors.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "rewards_fixture.h"

namespace game::test {
namespace {

constexpr float kStep = 0.02f;  // the engine's physics step
constexpr int kCashBefore = 100;
constexpr const char* kSpinPanel = "Canvas/SPinPanel";

// A wheel that may be spun, its panel open.
struct WheelTest : RewardsTest {
  void open_wheel() {
    keys::write(keys::kCash, kCashBefore);
    keys::write(keys::kTimeHr, stamp_before(12 * kHour));
    open_menu();
    click("Canvas/MainUI/FreeCash");
    click("Canvas/freecashpanel/spin");
    ASSERT_TRUE(shown(kSpinPanel));
  }
  float angle() { return wheel().transform().local_euler_angles().z; }
  // "reward" lines, repeats included.
  int stops() {
    int n = 0;
    for (const auto& line : engine.log().lines())
      if (line.text == "reward") n += line.repeats;
    return n;
  }
  // Runs frames of one physics step each until the wheel has stopped once more.
  void run_to_stop(int max_steps = 1000) {
    const int before = stops();
    for (int i = 0; i < max_steps && stops() == before; ++i) frames(1, kStep);
    ASSERT_EQ(stops(), before + 1);
  }
};

enum class Result { Pays, Nothing, Again };
struct StopRow {
  float degrees;
  Result result;
  int cash;  // for Pays
  // An interval's end: the wheel keeps its rotation as a quaternion, so a whole-degree end reads
  // back a hair to either side; these rows test the sector table alone.
  bool exact_end = false;
};

std::vector<StopRow> stop_rows() {
  struct Interval {
    float from, to;
    Result result;
    int cash;
  };
  const std::vector<Interval> intervals{
      {15, 35, Result::Again, 0},    {36, 66, Result::Pays, 10},     {67, 97, Result::Nothing, 0},
      {98, 128, Result::Pays, 15},   {129, 159, Result::Again, 0},   {160, 190, Result::Pays, 20},
      {191, 221, Result::Nothing, 0}, {222, 252, Result::Pays, 25},  {253, 283, Result::Again, 0},
      {284, 314, Result::Pays, 30},  {315, 343, Result::Nothing, 0},
  };
  std::vector<StopRow> rows{{0, Result::Pays, 5},       {7, Result::Pays, 5},    {13.9f, Result::Pays, 5},
                            {14, Result::Again, 0, true},     {14.5f, Result::Again, 0}, {343.5f, Result::Again, 0},
                            {344, Result::Again, 0, true},    {344.1f, Result::Pays, 5}, {359.99f, Result::Pays, 5}};
  for (const Interval& in : intervals) {
    rows.push_back({(in.from + in.to) / 2, in.result, in.cash});
    rows.push_back({in.from, Result::Again, 0, true});
    rows.push_back({in.to, Result::Again, 0, true});
    rows.push_back({in.to + 0.5f, Result::Again, 0});  // the gap after it
  }
  return rows;
}

struct WheelStopTest : WheelTest, ::testing::WithParamInterface<StopRow> {};

WheelSector::Kind kind_of(Result r) {
  return r == Result::Pays ? WheelSector::Kind::Pays
                           : r == Result::Nothing ? WheelSector::Kind::Nothing : WheelSector::Kind::SpinAgain;
}

TEST(WheelSectorTable, EndsAreExcludedAndGapsSpinAgain) {
  for (const StopRow& row : stop_rows()) {
    SCOPED_TRACE(row.degrees);
    const WheelSector sector = wheel_sector(row.degrees);
    EXPECT_EQ(sector.kind, kind_of(row.result));
    EXPECT_EQ(sector.cash, row.cash);
  }
}

TEST_P(WheelStopTest, AStopPaysByItsAngle) {
  const StopRow row = GetParam();
  open_wheel();
  const std::string before_stamp = keys::read(keys::kTimeHr);
  ASSERT_TRUE(DailyBonus::LetsSpin);
  click("Canvas/SPinPanel/Spinbutton");
  wheel().transform().set_local_euler_angles({0, 0, row.degrees});
  wheel().timer = kStep;  // ends in the next step without turning
  run_to_stop();

  const bool ends = row.result != Result::Again;
  EXPECT_EQ(keys::read(keys::kCash), kCashBefore + (row.result == Result::Pays ? row.cash : 0));
  const std::string amount = std::to_string(row.cash) + "$";
  EXPECT_EQ(text("Canvas/SPinPanel/reward"), row.result == Result::Pays ? amount : "");
  EXPECT_EQ(text("Canvas/CashReward_Panel/CashReward"),
            row.result == Result::Pays ? "You Have Been Rewarded " + amount + " Cash !!!" : "");
  EXPECT_EQ(shown("Canvas/CashReward_Panel"), row.result == Result::Pays);
  if (ends) {
    EXPECT_NEAR(keys::read(keys::kSpinTimer), 250, 0.1);
    EXPECT_EQ(keys::read(keys::kTimeHr), engine.clock_text());
  } else {
    EXPECT_LT(keys::read(keys::kSpinTimer), 1);
    EXPECT_EQ(keys::read(keys::kTimeHr), before_stamp);
  }
  EXPECT_EQ(DailyBonus::LetsSpin, !ends);
  EXPECT_EQ(wheel().spin, !ends);
  EXPECT_FALSE(shown("Canvas/SPinPanel/Spinbutton"));
  // A new turn of 4 to 6 s; a spin again may have used one step of it.
  EXPECT_GE(wheel().timer, 4 - kStep - 1e-4);
  EXPECT_LE(wheel().timer, 6);
  EXPECT_NEAR(wheel().timer, std::round(wheel().timer), ends ? 1e-6 : kStep + 1e-4);
}

std::vector<StopRow> wheel_rows() {
  std::vector<StopRow> rows;
  for (const StopRow& row : stop_rows())
    if (!row.exact_end) rows.push_back(row);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Angles, WheelStopTest, ::testing::ValuesIn(wheel_rows()));

TEST_F(WheelTest, TheTurnSlowsDownAndStopsWhereItsTimeSays) {
  struct Turn {
    float seconds, stops_at;
    bool ends;
  };
  for (const Turn turn : {Turn{2, 148.5f, false}, Turn{3, 335.25f, true}, Turn{4, 237, true}}) {
    SCOPED_TRACE(turn.seconds);
    DailyBonus::LetsSpin = true;
    keys::write(keys::kCash, kCashBefore);
    if (!shown(kSpinPanel)) open_wheel();
    wheel().transform().set_local_euler_angles({0, 0, 0});
    wheel().timer = turn.seconds;
    wheel().SpinFunction();
    run_to_stop();
    EXPECT_NEAR(angle(), turn.stops_at, 0.05);
    EXPECT_EQ(wheel().spin, !turn.ends);
    if (!turn.ends) {
      frames(1, kStep);  // a spin again turns on at once
      EXPECT_GT(angle(), turn.stops_at + 1);
    }
    wheel().spin = false;
  }
  EXPECT_EQ(keys::read(keys::kCash), kCashBefore + 25);
}

// Each sector child points along its interval's middle; the one under the fixed pointer (straight
// up) is named after what the wheel's angle gives.
TEST_F(WheelTest, TheSectorUnderThePointerNamesTheResult) {
  open_wheel();
  const float middles[] = {359, 25, 51, 82, 113, 144, 175, 206, 237, 268, 299, 329};
  const eng::Transform& wheel_transform = wheel().transform();
  for (const float middle : middles) {
    SCOPED_TRACE(middle);
    wheel().transform().set_local_euler_angles({0, 0, middle});
    std::string under;
    float closest = 360;
    for (const eng::Transform* sector : wheel_transform.children()) {
      const float z = sector->euler_angles_world().z;
      const float off = std::min(z, 360 - z);
      if (off < closest) {
        closest = off;
        under = sector->game_object().name();
      }
    }
    EXPECT_LT(closest, 1);
    const WheelSector sector = wheel_sector(middle);
    const std::string expected = sector.kind == WheelSector::Kind::Pays
                                     ? "Pays" + std::to_string(sector.cash)
                                     : sector.kind == WheelSector::Kind::Nothing ? "Nothing" : "SpinAgain";
    EXPECT_EQ(under.rfind(expected, 0), 0u) << under;
  }
}

TEST_F(WheelTest, TheWheelPanelOpensAndClosesFromItsButtons) {
  open_wheel();
  click("Canvas/SPinPanel/Back");
  EXPECT_FALSE(shown(kSpinPanel));
  EXPECT_TRUE(shown("Canvas/freecashpanel"));
}

}  // namespace
}  // namespace game::test
