// The desktop and touch input controllers of the range's player rig, one action at a time: input is
// fed through the engine's input model before a frame, then the rifle, look controller and motor
// show what the action called. A rig carries one of the two controllers, so each fixture switches
// the other one off (the range's rig carries both for its keyboard and its touch runs).
#include <string>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/touch_controls.h"
#include "platform/ui_controls.h"
#include "platform/ui_graphics.h"
#include "player/CharacterMotor.h"
#include "player/FPSInputController.h"
#include "player/FPSInputControllerMobile.h"
#include "player/FPSController.h"
#include "player/Gun.h"
#include "player/GunHanddle.h"
#include "game_fixture.h"

namespace game::test {
namespace {

struct InputTest : GameTest {
  void load_range() {
    ASSERT_TRUE(engine.load_scene_now("range"));
    frames(6);  // the short fly-in at the range's start hands the view to the player
    // Bullet time would slow the game clock after each shot.
    engine.find("BulletTimeCamera")->set_active(false);
    frames(30);  // past the rifle's first fire-rate wait
  }
  eng::InputState& input() { return engine.input(); }
  GunHanddle& holder() { return object("Player").require_component<GunHanddle>(); }
  Gun& rifle() { return *holder().CurrentGun; }
  FPSController& look() { return object("Player").require_component<FPSController>(); }
  CharacterMotor& motor() { return object("Player").require_component<CharacterMotor>(); }
  // The HUD's zoom scrollbar: the touch input's zoom steps and the HUD's look sensitivity both follow it.
  eng::Scrollbar& slider() { return engine.find_any("MissionHUD/ZoomRect/ZoomSlider")->require_component<eng::Scrollbar>(); }
  int fire_sounds() {
    int n = 0;
    for (const auto& r : eng::played_audio()) n += r.event.clip == "gun_fire";
    return n;
  }
  // A key (or mouse button by its key name) held for one frame, then released for one.
  void tap(const std::string& key) {
    ASSERT_TRUE(input().set_key(key, true)) << key;
    frames(1);
    input().set_key(key, false);
    frames(1);
  }
  void button(const std::string& name, bool down, int n = 1) {
    input().set_on_screen_button(name, down);
    frames(n);
  }
};

struct DesktopInputTest : InputTest {
  void SetUp() override {
    load_range();
    object("Player").require_component<FPSInputControllerMobile>().set_enabled(false);
  }
};

struct TouchInputTest : InputTest {
  void SetUp() override {
    load_range();
    object("Player").require_component<FPSInputController>().set_enabled(false);
    // Off on a desktop run; switched on here as on a touch screen, and started by the next frame.
    object("Player").require_component<FPSInputControllerMobile>().set_enabled(true);
    frames(1);
  }
};

TEST_F(DesktopInputTest, OffsetKeysMoveTheScopeOffsetOneStepEach) {
  struct Case {
    const char* key;
    eng::Vec2 step;
  } cases[] = {{"Z", {0, -1}}, {"X", {0, 1}}, {"C", {-1, 0}}, {"V", {1, 0}}};
  for (const Case& c : cases) {
    const eng::Vec2 before = rifle().Offset;
    tap(c.key);
    EXPECT_EQ(rifle().Offset, before + c.step) << c.key;
    frames(5);  // the key's release: no further step
    EXPECT_EQ(rifle().Offset, before + c.step) << c.key;
  }
}

TEST_F(DesktopInputTest, HoldingAnOffsetKeyStepsOnlyOnce) {
  input().set_key("V", true);
  frames(10);
  EXPECT_EQ(rifle().Offset, (eng::Vec2{1, 0}));
}

TEST_F(DesktopInputTest, QSwitchesToTheNextRifleAndWraps) {
  ASSERT_EQ(rifle().game_object().name(), "Rifle1");
  tap("Q");
  EXPECT_EQ(rifle().game_object().name(), "Rifle2");
  EXPECT_FALSE(engine.find_any("Player/Head/Camera/Rifle1")->active_self());
  tap("Q");
  EXPECT_EQ(rifle().game_object().name(), "Rifle1");
  EXPECT_TRUE(engine.find_any("Player/Head/Camera/Rifle1")->active_self());
}

TEST_F(DesktopInputTest, RStartsAReloadOfAReadyRifle) {
  ASSERT_EQ(rifle().gunState, Gun::kReady);
  tap("R");
  EXPECT_EQ(rifle().Clip, 0);
  EXPECT_EQ(rifle().AmmoIn, 0);
  EXPECT_GE(rifle().gunState, Gun::kReloadRequested);
}

TEST_F(DesktopInputTest, KeysOtherThanTheListedOnesLeaveTheRifleAlone) {
  for (const char* key : {"E", "F", "T", "Alpha1", "Return"}) tap(key);
  EXPECT_EQ(rifle().game_object().name(), "Rifle1");
  EXPECT_EQ(rifle().Offset, (eng::Vec2{0, 0}));
  EXPECT_EQ(rifle().gunState, Gun::kReady);
  EXPECT_FALSE(rifle().Zooming);
}

TEST_F(DesktopInputTest, Fire2TogglesTheZoomOnItsPressOnly) {
  for (const char* key : {"Mouse1", "LeftAlt"}) {
    input().set_key(key, true);
    frames(1);
    EXPECT_TRUE(rifle().Zooming) << key;
    frames(10);  // held: no further toggle
    EXPECT_TRUE(rifle().Zooming) << key;
    input().set_key(key, false);
    frames(1);
    tap(key);
    EXPECT_FALSE(rifle().Zooming) << key;
  }
}

TEST_F(DesktopInputTest, Fire1HeldShootsWheneverTheRifleIsReady) {
  for (const char* key : {"Mouse0", "LeftControl"}) {
    const int before = fire_sounds();
    input().set_key(key, true);
    frames(1);
    EXPECT_EQ(fire_sounds(), before + 1) << key;
    EXPECT_EQ(rifle().gunState, Gun::kCooling) << key;
    // Held on: the next shot leaves once the cool-down and the bolt are through.
    for (int i = 0; i < 600 && fire_sounds() == before + 1; ++i) frames(1);
    EXPECT_EQ(fire_sounds(), before + 2) << key;
    input().set_key(key, false);
    frames(1);
    for (int i = 0; i < 600 && !(rifle().gunState == Gun::kReady && rifle().AmmoIn >= 1); ++i) frames(1);
    frames(30);
    EXPECT_EQ(fire_sounds(), before + 2) << key;  // released: no more shots
  }
}

TEST_F(DesktopInputTest, TheWheelStepsTheZoomByTheSignOfItsMovement) {
  rifle().IndexZoom = 2;
  struct Case {
    float notches;
    int index;
  } cases[] = {{1, 3}, {0.5f, 4}, {3, 4}, {-1, 3}, {-4, 2}, {0, 2}};
  for (const Case& c : cases) {
    input().add_scroll(c.notches);
    frames(1);
    EXPECT_EQ(rifle().IndexZoom, c.index) << c.notches;
  }
}

TEST_F(DesktopInputTest, LeftShiftBoostsAndReleasesTheBreathWhileHeld) {
  input().set_key("LeftShift", true);
  for (int i = 0; i < 5; ++i) {
    frames(1);
    EXPECT_FLOAT_EQ(motor().boostMults, 1.7f);
    EXPECT_EQ(look().breath_target(), 0);
  }
  input().set_key("LeftShift", false);
  frames(1);
  EXPECT_EQ(look().breath_target(), 1);
  const float eased = motor().boostMults;
  EXPECT_LT(eased, 1.7f);
  EXPECT_GT(eased, 1);
  frames(30);
  EXPECT_LT(motor().boostMults, eased);
}

TEST_F(DesktopInputTest, SpaceHoldsTheJumpInputWhileHeld) {
  input().set_key("Space", true);
  frames(3);
  EXPECT_TRUE(motor().inputJump);
  input().set_key("Space", false);
  frames(1);
  EXPECT_FALSE(motor().inputJump);
}

TEST_F(DesktopInputTest, WalkingKeysGiveTheMoveDirection) {
  struct Case {
    const char* key;
    eng::Vec3 direction;
  } cases[] = {{"W", {0, 0, 1}}, {"S", {0, 0, -1}}, {"D", {1, 0, 0}}, {"A", {-1, 0, 0}}, {"UpArrow", {0, 0, 1}}};
  for (const Case& c : cases) {
    input().set_key(c.key, true);
    frames(1);
    EXPECT_EQ(look().direction, c.direction) << c.key;
    input().set_key(c.key, false);
    frames(1);
    EXPECT_EQ(look().direction, (eng::Vec3{0, 0, 0})) << c.key;
  }
}

TEST_F(TouchInputTest, TouchFireShootsOnceOnReleaseOnly) {
  button("Fire", true, 20);
  EXPECT_EQ(fire_sounds(), 0);
  EXPECT_EQ(rifle().gunState, Gun::kReady);
  button("Fire", false);
  EXPECT_EQ(fire_sounds(), 1);
  frames(60);
  EXPECT_EQ(fire_sounds(), 1);
}

TEST_F(TouchInputTest, TouchZoomTogglesOnEachPress) {
  button("Zoom", true, 10);
  EXPECT_TRUE(rifle().Zooming);
  button("Zoom", false, 10);
  EXPECT_TRUE(rifle().Zooming);
  button("Zoom", true);
  EXPECT_FALSE(rifle().Zooming);
}

TEST_F(TouchInputTest, TheSliderShowsOnlyWhileZooming) {
  eng::GameObject& handle = *engine.find_any("MissionHUD/ZoomRect/ZoomSlider/Handle");
  eng::Image& image = slider().game_object().require_component<eng::Image>();
  EXPECT_FALSE(handle.active_self());
  EXPECT_FALSE(image.enabled());
  rifle().Zooming = true;
  frames(1);
  EXPECT_TRUE(handle.active_self());
  EXPECT_TRUE(image.enabled());
}

TEST_F(TouchInputTest, TheSliderPicksTheZoomStepByBands) {
  struct Case {
    float value;
    int index;
  } cases[] = {{0.2f, 1}, {0.39f, 1}, {0.4f, 2}, {0.6f, 3}, {0.8f, 4}, {1, 4}, {0.19f, 0}, {0, 0}};
  for (const Case& c : cases) {
    slider().set_value(c.value);
    frames(1);
    EXPECT_EQ(rifle().IndexZoom, c.index) << c.value;
  }
}

TEST_F(TouchInputTest, AZoomStepPickedWhileZoomingAlsoSlowsTheLookPad) {
  EXPECT_FLOAT_EQ(eng::TouchControls::sensitivity("MouseLook"), 5);
  button("Zoom", true);
  ASSERT_TRUE(rifle().Zooming);
  slider().set_value(0.5f);
  frames(1);
  EXPECT_EQ(rifle().IndexZoom, 2);
  EXPECT_FLOAT_EQ(eng::TouchControls::sensitivity("MouseLook"), 0.5f);
}

// The range in the touch build on a screen of this size.
struct TouchLook : GameTest {
  static eng::EngineOptions touch_build(int width, int height) {
    eng::EngineOptions o = options();
    o.touch_screen = true;
    o.screen_width = width;
    o.screen_height = height;
    return o;
  }
  TouchLook() : GameTest(touch_build(800, 1280)) {}
  // The yaw a horizontal drag over the look pad of half the screen's height turns, in degrees.
  float yaw_of_half_height_drag() {
    EXPECT_TRUE(engine.load_scene_now("range"));
    frames(60);  // the fly-in, and the touch controls' half-second delay
    const float height = static_cast<float>(eng::Application::screen_height());
    const float before = object("Player").require_component<FPSController>().rotation_x();
    engine.input().add_touch(0, eng::TouchPhase::Began, {10, 100});
    frames(1);
    for (int i = 1; i <= 10; ++i) {
      engine.input().add_touch(0, eng::TouchPhase::Moved, {10 + height / 2 * i / 10, 100});
      frames(1);
    }
    engine.input().add_touch(0, eng::TouchPhase::Ended, {10 + height / 2, 100});
    frames(1);
    return object("Player").require_component<FPSController>().rotation_x() - before;
  }
};

TEST_F(TouchLook, AShareOfTheScreensHeightTurnsTheSameOnAnyScreen) {
  const float tall = yaw_of_half_height_drag();
  engine.set_screen_size(1280, 720);
  const float wide = yaw_of_half_height_drag();
  EXPECT_NEAR(tall, wide, 0.01f);
  // A drag over the whole height turns the unzoomed view by 90 to 180 degrees.
  EXPECT_GE(2 * wide, 90);
  EXPECT_LE(2 * wide, 180);
}

TEST_F(TouchInputTest, KeyZSetsTheZoomWithoutToggling) {
  tap("Z");
  EXPECT_TRUE(rifle().Zooming);
  tap("Z");
  EXPECT_TRUE(rifle().Zooming);
  EXPECT_EQ(rifle().Offset, (eng::Vec2{0, 0}));
}

TEST_F(TouchInputTest, ReloadSwitchOffsetAndWheelHaveNoTouchInput) {
  for (const char* key : {"R", "Q", "X", "C", "V", "LeftShift"}) tap(key);
  input().add_scroll(1);
  frames(1);
  EXPECT_EQ(rifle().game_object().name(), "Rifle1");
  EXPECT_EQ(rifle().gunState, Gun::kReady);
  EXPECT_EQ(rifle().Offset, (eng::Vec2{0, 0}));
  EXPECT_EQ(rifle().IndexZoom, 0);
  EXPECT_FLOAT_EQ(motor().boostMults, 1);
}

}  // namespace
}  // namespace game::test
