// The bullet-time presets on real shots: what each does with time and the view when the bullet's
// look-ahead finds the target, when the target comes within reach, and on a shot that misses; and
// the follow view of every fifth bullet in the builds that count bullets.
#include "platform/camera.h"
#include "player/AS_ActionCamera.h"
#include "player/AS_Bullet.h"
#include "shot_fixture.h"

namespace game::test {
namespace {

constexpr float kNone = -1;  // no expectation

std::string cameras(const std::string& preset) {
  return R"({"id": "player", "name": "PlayerCamera", "components": [{"type": "Camera"}]},
    {"id": "preset", "name": "Preset", "components": [{"type": ")" + preset + R"("}]},
    {"id": "cam", "name": "ActionCamera", "components": [{"type": "Camera", "enabled": false, "fields": {"field_of_view": 60}},
      {"type": "AS_ActionCamera", "fields": {"RandomIndex": false, "PresetIndex": 0, "ActionPresets": [{"ref": "preset"}]}}]})";
}

struct Moment {
  float target;  // the time-scale target
  bool in_action;
  float scale = kNone;  // the time scale itself
  float fov_target = kNone;
};

struct PresetCase {
  const char* preset;
  Moment found;    // after the look-ahead found the target at the shot
  Moment reached;  // after the target came within the bullet's reach
};

struct ActionPresetTest : ShotTest {
  AS_ActionCamera& cam() { return *engine.find_any("ActionCamera")->get_component<AS_ActionCamera>(); }
  bool view_taken() {
    return engine.find_any("ActionCamera")->get_component<eng::Camera>()->enabled() &&
           !engine.find_any("PlayerCamera")->get_component<eng::Camera>()->enabled();
  }
  // Runs frames until the camera rests: no action, its action time run out, time at normal speed.
  void frames_until_rest() {
    for (int i = 0; i < 2000; ++i) {
      const AS_ActionCamera& c = cam();
      if (!c.InAction && eng::Time::real_time_since_startup() >= c.timeTemp + c.TimeDuration && eng::Time::time_scale() == 1) return;
      frames(1);
    }
    FAIL() << "the camera never came to rest";
  }
  void expect(const Moment& m) {
    EXPECT_FLOAT_EQ(cam().timeScaleTarget, m.target);
    EXPECT_EQ(cam().InAction, m.in_action);
    EXPECT_EQ(view_taken(), m.in_action);
    if (m.scale != kNone) {
      EXPECT_FLOAT_EQ(eng::Time::time_scale(), m.scale);
    }
    if (m.fov_target != kNone) {
      EXPECT_FLOAT_EQ(cam().FOVTarget, m.fov_target);
    }
  }
  void expect_rest_after(double seconds) {
    const double until = eng::Time::real_time_since_startup() + seconds;
    while (eng::Time::real_time_since_startup() < until) frames(1);
    EXPECT_FALSE(cam().InAction);
    EXPECT_FALSE(view_taken());
    EXPECT_EQ(eng::Time::time_scale(), 1.f);
    EXPECT_EQ(eng::Time::fixed_delta_time(), 0.02f);
  }
};

TEST_F(ActionPresetTest, EachPresetsChoicesOnAShotThatHits) {
  const PresetCase cases[] = {
      {"AP_BulletFollowPreset", {0.4f, true, 0.4f, 15}, {0.01f, true}},
      {"AP_FastHit", {0.5f, false, kNone, 60}, {0.2f, true}},
      {"AP_Slowmotion", {0.1f, false, kNone, 60}, {0.1f, false}},
      {"AP_HitSlowPreset", {0.5f, false}, {0.02f, true, 0.02f, 35}},
      {"AP_SlowHitPreset", {0.5f, false}, {0.02f, true, 0.02f, 35}},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.preset);
    range(target("Target", 100) + ", " + cameras(c.preset));
    frames_until_rest();
    eng::Ref<AS_Bullet> bullet = &fire("Bullet", {0, 1.85f, 0}, {0, 0, 1});
    frames(1);
    expect(c.found);
    int waited = 0;
    while (bullet && !bullet->targetdetected && waited++ < 600) frames(1);
    ASSERT_TRUE(bullet && bullet->targetdetected);
    expect(c.reached);
    expect_rest_after(12);
    EXPECT_EQ(manager("Target").hp, 70);
  }
}

TEST_F(ActionPresetTest, AShotThatMissesLeavesTimeAndTheViewAlone) {
  for (const char* preset : {"AP_BulletFollowPreset", "AP_FastHit", "AP_Slowmotion", "AP_HitSlowPreset", "AP_SlowHitPreset"}) {
    SCOPED_TRACE(preset);
    range(target("Target", 100) + ", " + cameras(preset));
    frames_until_rest();
    fire("Bullet", {0, 1.85f, 0}, {1, 0, 0});
    for (int i = 0; i < 240; ++i) {
      frames(1);
      ASSERT_FALSE(cam().InAction);
      ASSERT_FALSE(view_taken());
      ASSERT_EQ(eng::Time::time_scale(), 1.f);
    }
  }
}

// Bullets at a wall that takes hits without dying, one after another.
struct CountedShot : ActionPresetTest {
  void scene(int build) {
    engine.set_build_override(build);
    range(R"({"name": "Wall", "position": [0, 1, 100], "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 1]}},
      {"type": "Hit_Normal"}]}, )" + cameras("AP_BulletFollowPreset"));
    frames_until_rest();
  }
  // Fires and returns whether the bullet got the follow view.
  bool shot_follows() {
    fire("Bullet", {0, 1, 0}, {0, 0, 1});
    frames(1);
    const bool follows = cam().InAction && cam().enabled();
    frames_until_rest();
    return follows;
  }
};

TEST_F(CountedShot, InTheCountingBuildsEveryFifthBulletOfTheMissionGetsTheFollowView) {
  for (int build : {1, 2, 9, 14, 16, 18}) {
    SCOPED_TRACE(build);
    scene(build);
    for (int shot = 1; shot <= 10; ++shot) {
      EXPECT_EQ(shot_follows(), shot % 5 == 0) << "shot " << shot;
      if (shot % 5 != 0) {
        EXPECT_FALSE(cam().enabled());
      }
    }
  }
}

TEST_F(CountedShot, TheCountStartsAgainWithEachMissionScene) {
  scene(9);
  for (int shot = 1; shot <= 3; ++shot) EXPECT_FALSE(shot_follows());
  scene(9);
  for (int shot = 1; shot <= 4; ++shot) EXPECT_FALSE(shot_follows());
  EXPECT_TRUE(shot_follows());
}

// Piercing bullets pass the wall and fly on until their life time ends. A bullet refused the follow
// view never takes it later, and the view is back with the player as soon as the bullet is gone.
TEST_F(CountedShot, APiercingBulletsViewEndsWithTheBullet) {
  scene(9);
  for (int shot = 1; shot <= 5; ++shot) {
    SCOPED_TRACE(shot);
    eng::Ref<AS_Bullet> bullet = &fire("PiercingBullet", {0, 1, 0}, {0, 0, 1});
    bool took_view = false;
    for (int i = 0; bullet && i < 6000; ++i) {
      frames(1);
      took_view |= view_taken();
    }
    ASSERT_FALSE(bullet);
    EXPECT_EQ(took_view, shot == 5);
    EXPECT_FALSE(view_taken());
    EXPECT_FALSE(cam().InAction);
    EXPECT_TRUE(engine.find_any("PlayerCamera")->get_component<eng::Camera>()->enabled());
    frames_until_rest();
  }
}

TEST_F(CountedShot, OtherBuildsGiveEveryBulletTheFollowView) {
  scene(3);
  for (int shot = 1; shot <= 3; ++shot) EXPECT_TRUE(shot_follows());
}

}  // namespace
}  // namespace game::test
