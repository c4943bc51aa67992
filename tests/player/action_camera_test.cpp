// The bullet-time camera: its time control (halfway easing, the scaled physics step, real-time slow
// motions), the view takeover and its restore, and the wall test.
#include "game_fixture.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/light.h"
#include "player/AS_ActionCamera.h"
#include "player/AS_ActionPreset.h"

namespace game::test {
namespace {

constexpr double kFrame = 1.0 / 60;

// A player camera with its listener, a scope camera that is off, and the bullet-time camera, off at
// rest, with its listener, a spot light and the preset base.
const std::string kScene = R"({"scene": "btime", "objects": [
  {"id": "player", "name": "PlayerCamera", "components": [{"type": "Camera"}, {"type": "AudioListener"}]},
  {"id": "scope", "name": "ScopeCamera", "components": [{"type": "Camera", "enabled": false}]},
  {"id": "cam", "name": "ActionCamera", "position": [0, 0, -10], "components": [
    {"type": "Camera", "enabled": false, "fields": {"field_of_view": 50}}, {"type": "AudioListener", "enabled": false},
    {"type": "AS_ActionCamera", "fields": {"SpotLight": {"ref": "cam/Spot"}}}, {"type": "AS_ActionPreset"}],
   "children": [{"name": "Spot", "components": [{"type": "Light", "enabled": false, "fields": {"light_type": 1}}]}]}
  %EXTRA%]})";

struct ActionCameraTest : GameTest {
  void SetUp() override { scene(""); }
  void scene(const std::string& extra) {
    std::string text = kScene;
    text.replace(text.find("%EXTRA%"), 7, extra);
    load(text);
    frames(1);
  }
  AS_ActionCamera& cam() { return *object("ActionCamera").get_component<AS_ActionCamera>(); }
  bool camera_on(const std::string& path) { return engine.find_any(path)->get_component<eng::Camera>()->enabled(); }
  bool listener_on(const std::string& path) { return engine.find_any(path)->get_component<eng::AudioListener>()->enabled(); }
  double real() { return eng::Time::real_time_since_startup(); }
  // Runs frames until the real time has reached `until`; returns how many ran.
  int frames_until(double until) {
    int n = 0;
    while (real() < until) {
      frames(1);
      ++n;
    }
    return n;
  }
  void expect_view_with_player() {
    EXPECT_TRUE(camera_on("PlayerCamera"));
    EXPECT_TRUE(listener_on("PlayerCamera"));
    EXPECT_FALSE(camera_on("ScopeCamera"));
    EXPECT_FALSE(camera_on("ActionCamera"));
    EXPECT_FALSE(listener_on("ActionCamera"));
  }
  void expect_view_taken() {
    EXPECT_FALSE(camera_on("PlayerCamera"));
    EXPECT_FALSE(listener_on("PlayerCamera"));
    EXPECT_FALSE(camera_on("ScopeCamera"));
    EXPECT_TRUE(camera_on("ActionCamera"));
    EXPECT_TRUE(listener_on("ActionCamera"));
  }
};

TEST_F(ActionCameraTest, AScaleWrittenWhileTheCameraRunsIsPulledHalfwayBackEachFrame) {
  eng::Time::set_time_scale(0);
  for (float expected : {0.5f, 0.75f, 0.875f, 0.9375f}) {
    frames(1);
    EXPECT_FLOAT_EQ(eng::Time::time_scale(), expected);
    EXPECT_FLOAT_EQ(eng::Time::fixed_delta_time(), 0.02f * expected);
  }
}

TEST_F(ActionCameraTest, SlowmotionNowHoldsForRealSecondsThenClimbsBackToTheConfiguredStep) {
  const double start = real();
  const double game_start = eng::Time::time();
  cam().SlowmotionNow(0.02f, 3);
  EXPECT_FLOAT_EQ(eng::Time::time_scale(), 0.02f);
  int held = 0;
  while (real() < start + 3) {
    frames(1);
    ASSERT_FLOAT_EQ(eng::Time::time_scale(), 0.02f) << "after " << held << " frames";
    ASSERT_FLOAT_EQ(eng::Time::fixed_delta_time(), 0.02f * 0.02f);
    ++held;
  }
  EXPECT_GE(held, 179);
  EXPECT_LE(held, 181);
  // Three real seconds passed as 0.06 game seconds.
  EXPECT_NEAR(eng::Time::time() - game_start, 0.06, 0.001);
  EXPECT_FLOAT_EQ(cam().timeScaleTarget, 1);
  for (float expected : {0.51f, 0.755f, 0.8775f}) {
    frames(1);
    EXPECT_FLOAT_EQ(eng::Time::time_scale(), expected);
    EXPECT_FLOAT_EQ(eng::Time::fixed_delta_time(), 0.02f * expected);
  }
  frames(40);
  EXPECT_EQ(eng::Time::time_scale(), 1.f);
  EXPECT_EQ(eng::Time::fixed_delta_time(), 0.02f);
}

TEST_F(ActionCameraTest, ASlowMotionOutlastsTheActionItCameWith) {
  cam().Slowmotion(0.1f, 3);
  cam().ActionBullet(1);
  frames_until(real() + 1.5);
  EXPECT_FALSE(cam().InAction);
  EXPECT_FLOAT_EQ(cam().timeScaleTarget, 0.1f);
  EXPECT_NEAR(eng::Time::time_scale(), 0.1f, 1e-4);
}

TEST_F(ActionCameraTest, SlowmotionOnceWithTheCurrentTargetChangesNothing) {
  cam().Slowmotion(0.1f, 1);
  const float started = cam().slowtimeTemp;
  frames(10);
  cam().SlowmotionOnce(0.1f, 5);
  EXPECT_EQ(cam().slowtimeTemp, started);
  EXPECT_EQ(cam().SlowTimeDuration, 1);
  cam().SlowmotionOnce(0.3f, 5);
  EXPECT_FLOAT_EQ(cam().timeScaleTarget, 0.3f);
  EXPECT_EQ(cam().SlowTimeDuration, 5);
}

TEST_F(ActionCameraTest, WithAnotherTimeSystemTheCameraDrivesTimeOnlyDuringASlowMotion) {
  cam().HaveAnotherTimeSytem = true;
  eng::Time::set_time_scale(0.3f);
  frames(5);
  EXPECT_FLOAT_EQ(eng::Time::time_scale(), 0.3f);
  cam().TimeSetNow(0.2f);
  frames(1);
  EXPECT_FLOAT_EQ(eng::Time::time_scale(), 0.2f);
  EXPECT_FLOAT_EQ(eng::Time::fixed_delta_time(), 0.02f * 0.2f);
}

// The base of the physics step is the engine's configured step, even for a camera that starts while
// an earlier slow motion has the step shrunk (a restart or the next mission during bullet time).
TEST(ActionCameraStep, TheStepReturnsToTheConfiguredStepAfterASceneLoadedInSlowMotion) {
  for (float configured : {0.02f, 0.01f}) {
    eng::EngineOptions options = GameTest::options();
    options.fixed_delta_time = configured;
    eng::Engine engine(options);
    EXPECT_EQ(eng::Time::fixed_delta_time(), configured);
    eng::Time::set_time_scale(0.02f);
    eng::Time::set_fixed_delta_time(configured * 0.02f);
    ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [{"name": "Cam", "components": [{"type": "AS_ActionCamera"}]}]})"));
    for (int i = 0; i < 40; ++i) engine.run_frame(kFrame);
    EXPECT_EQ(AS_ActionCamera::initialFixedTimeStep, configured);
    EXPECT_EQ(eng::Time::time_scale(), 1.f);
    EXPECT_EQ(eng::Time::fixed_delta_time(), configured);
  }
}

TEST_F(ActionCameraTest, AnActionTakesTheViewUntilItsRealTimeRunsOut) {
  expect_view_with_player();
  const double start = real();
  cam().ActionBullet(2);
  frames(1);
  expect_view_taken();
  EXPECT_TRUE(engine.find_any("ActionCamera/Spot")->get_component<eng::Light>()->enabled());
  // Code that switches a saved camera on during the action loses it at the camera's next frame.
  engine.find_any("ScopeCamera")->get_component<eng::Camera>()->set_enabled(true);
  frames(1);
  EXPECT_FALSE(camera_on("ScopeCamera"));
  frames_until(start + 1.95);
  EXPECT_TRUE(cam().InAction);
  frames_until(start + 2.05);
  EXPECT_FALSE(cam().InAction);
  expect_view_with_player();
  EXPECT_FALSE(engine.find_any("ActionCamera/Spot")->get_component<eng::Light>()->enabled());
}

TEST_F(ActionCameraTest, TheBulletsEndGivesTheViewBackAtOnceUnlessATargetWasHit) {
  AS_ActionPreset& preset = *object("ActionCamera").get_component<AS_ActionPreset>();
  cam().Slowmotion(0.05f, 10);
  cam().ActionBullet(10);
  frames(1);
  cam().HitTarget = true;
  preset.OnBulletDestroy();
  EXPECT_TRUE(cam().InAction);
  EXPECT_FLOAT_EQ(cam().timeScaleTarget, 0.05f);
  cam().HitTarget = false;
  preset.OnBulletDestroy();
  EXPECT_FALSE(cam().InAction);
  expect_view_with_player();
  EXPECT_FLOAT_EQ(cam().timeScaleTarget, 1);
  EXPECT_TRUE(cam().timeSetByASK);
  frames(1);
  EXPECT_GT(eng::Time::time_scale(), 0.5f);
}

TEST_F(ActionCameraTest, ASecondTakeoverDuringAnActionSavesNothing) {
  const double start = real();
  cam().ActionBullet(2);
  frames(1);
  cam().ActionBullet(1);
  frames_until(start + 1.5);
  EXPECT_FALSE(cam().InAction);
  expect_view_with_player();
}

TEST_F(ActionCameraTest, SwitchingTheCameraObjectOffDuringAnActionKeepsTheViewTakenUntilTheActionEnds) {
  for (bool by_bullet : {false, true}) {
    SCOPED_TRACE(by_bullet ? "ended by the bullet" : "ended by the timeout");
    const double start = real();
    cam().ActionBullet(1);
    cam().Slowmotion(0.1f, 1);
    frames(6);
    AS_ActionCamera& camera = cam();
    camera.game_object().set_active(false);
    // Switched off in a slow motion: normal speed at once, and it holds while the camera is off.
    EXPECT_EQ(eng::Time::time_scale(), 1.f);
    EXPECT_EQ(eng::Time::fixed_delta_time(), 0.02f);
    frames_until(start + 2);
    EXPECT_FALSE(camera_on("PlayerCamera"));
    EXPECT_TRUE(camera.InAction);
    const float scale_while_off = eng::Time::time_scale();
    EXPECT_EQ(scale_while_off, 1.f);
    if (by_bullet) {
      camera.game_object().get_component<AS_ActionPreset>()->OnBulletDestroy();
      EXPECT_TRUE(camera_on("PlayerCamera"));
    }
    frames(1);
    EXPECT_EQ(eng::Time::time_scale(), scale_while_off);
    camera.game_object().set_active(true);
    frames(1);
    EXPECT_FALSE(camera.InAction);
    EXPECT_TRUE(camera_on("PlayerCamera"));
    EXPECT_FALSE(camera_on("ActionCamera"));
    // The slow motion's time passed while the object was off: it ends in the first frame back.
    EXPECT_FLOAT_EQ(camera.timeScaleTarget, 1);
    frames(30);
  }
}

// The flow's pause switches the camera's object off, then writes its own scale: that write stands.
TEST_F(ActionCameraTest, APauseWrittenAfterSwitchingOffInASlowMotionStands) {
  cam().SlowmotionNow(0.05f, 10);
  frames(3);
  object("ActionCamera").set_active(false);
  eng::Time::set_time_scale(0);
  frames(3);
  EXPECT_EQ(eng::Time::time_scale(), 0.f);
  EXPECT_EQ(eng::Time::fixed_delta_time(), 0.02f);
  engine.find_any("ActionCamera")->set_active(true);  // off again: nothing to undo at normal speed
  eng::Time::set_time_scale(0.5f);
  engine.find_any("ActionCamera")->set_active(false);
  EXPECT_EQ(eng::Time::time_scale(), 0.5f);
}

TEST_F(ActionCameraTest, CamerasAreRestoredByIdentityWhenTheSceneChangedDuringTheAction) {
  cam().ActionBullet(10);
  frames(1);
  engine.destroy(*engine.find("ScopeCamera"));
  eng::GameObject& added = engine.create_object("AddedCamera");
  added.add_component<eng::Camera>();
  frames(1);
  EXPECT_TRUE(added.get_component<eng::Camera>()->enabled());
  cam().ClearTarget();
  EXPECT_TRUE(camera_on("PlayerCamera"));
  EXPECT_TRUE(listener_on("PlayerCamera"));
  EXPECT_FALSE(camera_on("ActionCamera"));
  EXPECT_TRUE(added.get_component<eng::Camera>()->enabled());
}

TEST_F(ActionCameraTest, FieldsAPresetSetsOutsideAnActionLastOneFrame) {
  // Resting means the default action time (2 s from 0) has run out.
  frames_until(2);
  cam().FOVTarget = 15;
  cam().Follow = true;
  cam().LengthMult = 0.2f;
  frames(1);
  EXPECT_FALSE(cam().Follow);
  EXPECT_EQ(cam().FOVTarget, 50);
  EXPECT_EQ(cam().LengthMult, 1);
}

struct WallCase {
  const char* name;
  std::string wall_components;
  int layer;
  bool stops_the_camera;
};

// The camera stands 10 back from the look-at point; a wall 5 back sits between them.
TEST_F(ActionCameraTest, TheCameraStaysInFrontOfAWallButNotOfATargetOrAnIgnoredLayer) {
  const WallCase cases[] = {
      {"plain wall", R"({"type": "BoxCollider", "fields": {"size": [10, 10, 1]}})", 0, true},
      {"a target", R"({"type": "BoxCollider", "fields": {"size": [10, 10, 1]}}, {"type": "Hit_Normal"})", 0, false},
      {"ignored layer", R"({"type": "BoxCollider", "fields": {"size": [10, 10, 1]}})", 11, false},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene(R"(, {"name": "Wall", "position": [0, 5, -5], "layer": )" + std::to_string(c.layer) + R"(, "components": [)" +
          c.wall_components + "]}");
    AS_ActionCamera& camera = cam();
    camera.transform().set_position({0, 5, -10});
    camera.SetPosition({0, 5, -10}, false);
    camera.lookAtPosition = {0, 5, 0};
    camera.ActionBullet(10);
    frames(3);
    EXPECT_EQ(camera.onWallCollision, c.stops_the_camera);
    EXPECT_NEAR(camera.transform().position().z, c.stops_the_camera ? -4.5f : -10.f, 1e-3);
  }
}

}  // namespace
}  // namespace game::test
