// The mission HUD: cash per score step, clock text, health bar and top-up, rifle choice, counters.
#include "hud_fixture.h"
#include "missions/Level5.h"
#include "platform/engine.h"
#include "platform/settings_store.h"
#include "platform/touch_controls.h"
#include "platform/ui_controls.h"
#include "player/Gun.h"

namespace game::test {
namespace {

TEST_F(HudTest, EachHundredPointStepPaysOnceAFrameApart) {
  struct Case {
    int score;
    int cash_after_one_frame;
    int cash_after_three_frames;
  };
  // From a fresh mission: 99 pays nothing; 100 pays one step; 310 pays three steps over three frames.
  for (Case c : {Case{99, 0, 0}, Case{100, 100, 100}, Case{310, 100, 300}}) {
    // Each case loads the scene again, so steps paid for one score cannot count towards the next.
    // The second argument is the build number, which decides the HUD's mode.
    load(hud_scene(), 3);
    frames(1);
    General::score = c.score;
    // One frame pays at most one step, even when several are due: 310 gives 100 here, then 200 and
    // 300 over the next two frames.
    frames(1);
    EXPECT_EQ(General::cash, c.cash_after_one_frame) << c.score;
    frames(2);
    EXPECT_EQ(General::cash, c.cash_after_three_frames) << c.score;
    frames(1);  // the cash text is written before the frame's step
    EXPECT_EQ(text("Cash"), std::to_string(c.cash_after_three_frames)) << c.score;
  }
}

TEST_F(HudTest, AKillCrossingTwoStepsPaysBothOnConsecutiveFrames) {
  load(hud_scene(), 3);
  frames(1);
  // 190 has passed only the 100 step, so a single payment is due.
  General::score = 190;
  frames(1);
  EXPECT_EQ(General::cash, 100);
  General::score = 210;  // one kill of 20 from 190 crosses 200
  frames(1);
  EXPECT_EQ(General::cash, 200);
  frames(1);
  // 210 is short of 300, so the extra frame must pay nothing more.
  EXPECT_EQ(General::cash, 200);
  EXPECT_EQ(text("Score"), "210");
}

TEST_F(HudTest, ClockTextRoundsToWholeSecondsAtItsEdges) {
  load(hud_scene(), 1);
  frames(1);
  struct Case {
    float timer;
    const char* shown;
  };
  // Halves round up, so 0.49 shows 0 and 0.5 shows 1. There is no minutes format: 59.5 shows 60
  // and 3599.4 shows 3599.
  for (Case c : {Case{0.f, "0"}, Case{0.49f, "0"}, Case{0.5f, "1"}, Case{59.5f, "60"}, Case{3599.4f, "3599"}}) {
    hud().timer = c.timer;
    frames(1, 0);  // a frame of no time shows the clock as set
    EXPECT_EQ(text("Clock"), c.shown) << c.timer;
  }
}

TEST_F(HudTest, SurvivalAndFreeModeClocksRunAndFreeModeGainsAMinutePerStep) {
  load(hud_scene(), 2);
  // 60 frames of 0.05 s bring the clock to 3 s.
  frames(60, 0.05);
  EXPECT_NEAR(hud().timer, 3, 1e-3);
  General::score = 100;
  frames(1, 0.05);
  // The 3 s already run, 60 for the step and 0.05 for this frame make 63.05.
  EXPECT_NEAR(hud().timer, 63.05, 1e-3);
  EXPECT_TRUE(object("Canvas/TimeGiven").active_self());
  EXPECT_FALSE(engine.find_any("Canvas/Health")->active_self());
  frames(41, 0.05);  // the notice goes after 2 seconds of frames
  EXPECT_FALSE(engine.find_any("Canvas/TimeGiven")->active_self());

  // In build 3 the clock stands still, so it is still 0 after ten frames.
  load(hud_scene(), 3);
  frames(10);
  EXPECT_EQ(hud().timer, 0);
}

TEST_F(HudTest, HealthBarShowsHealthOverAHundred) {
  load(hud_scene(), 9);
  // The fill is clamped at the bottom, so -15 shows an empty bar, the same as 0.
  for (float health : {100.f, 37.f, 0.f, -15.f}) {
    PlayerHealth::health = health;
    frames(1);
    EXPECT_FLOAT_EQ(health_fill(), std::max(health, 0.f) / 100) << health;
  }
}

TEST_F(HudTest, SurvivalStepTopsUpHealthOnlyBelowSeventyFive) {
  // 74 is under the limit and gains 25, giving 99 and the notice. 75 is the limit itself and stays
  // as it is, though the step still pays its cash.
  for (auto [health, after, notice] : {std::tuple{74.f, 99.f, true}, std::tuple{75.f, 75.f, false}}) {
    load(hud_scene(), 1);
    frames(1);
    PlayerHealth::health = health;
    General::score = 100;
    frames(1);
    EXPECT_FLOAT_EQ(PlayerHealth::health, after) << health;
    EXPECT_EQ(engine.find_any("Canvas/HealthGiven")->active_self(), notice) << health;
    EXPECT_EQ(General::cash, 100);
  }
}

TEST_F(HudTest, StoredSelectionShowsOneRifleAndOtherValuesLeaveThemAlone) {
  for (int selected : {0, 1, 2, 3, 4, 5}) {
    // Stored before the load, so the new scene finds the choice when it starts.
    engine.store().set_int("selectedgun", selected);
    load(hud_scene(), 3);
    frames(1);
    for (int gun = 1; gun <= 4; ++gun) {
      // 0 and 5 name no rifle, so all four stay active as the scene made them. For 1 to 4 only the
      // matching one stays on.
      const bool shown = selected < 1 || selected > 4 || gun == selected;
      EXPECT_EQ(engine.find_any("Player/Gun" + std::to_string(gun))->active_self(), shown) << selected << " " << gun;
    }
  }
}

TEST_F(HudTest, DistanceAndCounterFollowTheBuild) {
  load(hud_scene(), 3);
  frames(1);
  EXPECT_EQ(text("Distance"), "30");  // 10 units × 3
  // The counter is static and set before the load, so this also checks that loading does not clear
  // it.
  Level5::counter = 4;
  load(hud_scene(), 9);
  frames(1);
  EXPECT_EQ(text("Distance"), "");
  // The counter starts inactive in the scene, hence find_any.
  EXPECT_EQ(engine.find_any("Canvas/Counter")->get_component<eng::Text>()->text, "4");
}

TEST_F(HudTest, ZoomSliderSetsTheLookPadSensitivityOnlyWhileZooming) {
  load(hud_scene(), 3);
  frames(1);
  auto& slider = object("Canvas/Zoomer").require_component<eng::Scrollbar>();
  auto& pad = object("Canvas/Pad").require_component<eng::TouchPad>();
  EXPECT_EQ(pad.sensitivity, 5);
  slider.set_value(0.5f);
  // Called directly, with no frame run, so only this call can change the pad.
  hud().ZoomPanel();
  EXPECT_EQ(pad.sensitivity, 5);  // not zooming
  object("Player/Rifle").require_component<Gun>().Zooming = true;
  // The switch lies between the two values: 0.17 gives the normal 5 and 0.18 the slow 0.5. The
  // order matters, as the log check below expects 0.5 to be the last value set.
  for (auto [value, sensitivity] : {std::pair{0.17f, 5.f}, std::pair{0.18f, 0.5f}}) {
    slider.set_value(value);
    hud().ZoomPanel();
    EXPECT_EQ(pad.sensitivity, sensitivity) << value;
  }
  // The text must match letter for letter, spelling included, and nothing may be logged after it.
  EXPECT_EQ(engine.log().lines().back().text, "TouychpadSensitivity0.5");
}

}  // namespace
}  // namespace game::test
