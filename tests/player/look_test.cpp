/*
 * Drives the look controller with aim, kick and boost input, runs a set number of frames, and
 * compares the resulting angles and camera offsets with hand-worked values. The kick fades per
 * frame while the boost fades with time, so the frame length passed to each test matters. Input
 * set through Aim stays in force until it is replaced, which is why tests zero it before measuring
 * something else.
 */
#include <cmath>

#include "platform/character_controller.h"
#include "platform/engine.h"
#include "rig_fixture.h"

namespace game::test {
namespace {

using eng::Vec3;

TEST_F(RigTest, KickDecaysByAFactorPointNinetyFivePerFrameWhateverTheFrameTime) {
  look().Stun(10);
  frames(20, 1.0 / 30);
  // 10 × 0.95^20 = 3.58, and after 60 frames in all 10 × 0.95^60 = 0.46, although the frame time
  // changed in between.
  EXPECT_NEAR(look().stun(), 3.58f, 0.01f);
  frames(40, 1.0 / 120);
  EXPECT_NEAR(look().stun(), 0.46f, 0.01f);
}

TEST_F(RigTest, PitchClampsAtSixtyAndTheKickCarriesPastItForAMoment) {
  look().Aim({0, 1});
  frames(10);
  EXPECT_FLOAT_EQ(look().rotation_y(), 60);
  look().Aim({0, 0});
  look().Stun(10);
  frames(1);
  // Looking up is a negative turn about x, which the Euler angle reports as 360 minus the pitch.
  // The kick has already decayed once when it is applied, hence 9.5 and not 10.
  const float pitch = 360 - eng::euler_angles(object("Head").transform().local_rotation()).x;
  EXPECT_NEAR(pitch, 60 + 9.5f, 0.05f);
}

TEST_F(RigTest, MouseLookFollowsTheTimeScale) {
  auto turn_at = [this](float scale) {
    eng::Time::set_time_scale(scale);
    const float before = look().rotation_x();
    look().Aim({0.1f, 0});
    frames(5, 0.02);
    look().Aim({0, 0});
    return look().rotation_x() - before;
  };
  const float paused = turn_at(0);
  const float slow = turn_at(0.5f);
  const float full = turn_at(1);
  EXPECT_FLOAT_EQ(paused, 0);
  // Each frame turns by input × 15 × time scale: 7.5 degrees over five frames at full speed, 3.75
  // at half.
  EXPECT_NEAR(full, 5 * 0.1f * 15, 0.01f);
  EXPECT_NEAR(slow, full / 2, 0.01f);
}

TEST_F(RigTest, BoostEasesBackTowardOne) {
  look().Boost(1.7f);
  frames(60);  // one second at 60 frames a second
  // The excess over 1 shrinks by the frame time's share each frame: 0.7 × (1 - 1/60)^60 = 0.255.
  EXPECT_NEAR(motor().boostMults, 1.255f, 0.01f);
}

TEST_F(RigTest, CameraRestsPointThreeAboveItsPoseAndBobsAtRunningSpeed) {
  step(150);
  EXPECT_NEAR(object("Camera").transform().local_position().y, 0.3f, 0.01f);
  EXPECT_NEAR(object("Camera").transform().local_position().x, 0, 0.01f);
  look().Boost(1.7f);
  motor().inputMoveDirection = {0, 0, 1};
  float lowest = 1, highest = -1;
  for (int i = 0; i < 100; ++i) {
    // Renewed before each step, because the boost would otherwise ease away during the run.
    look().Boost(1.7f);
    step(1);
    lowest = std::min(lowest, object("Camera").transform().local_position().x);
    highest = std::max(highest, object("Camera").transform().local_position().x);
  }
  // Needs more than 6 units/s, which the unboosted top speed of 5 can't reach.
  EXPECT_GT(eng::magnitude(object("Player").get_component<eng::CharacterController>()->velocity()) * 0.5f, 3.f);
  EXPECT_GT(highest - lowest, 0.2f);  // amplitude 2 × 0.2 sideways
}

TEST(LookClampAngle, WrapsOnceThenClamps) {
  struct Case {
    // The wrap has to come first: -400 becomes -40, whereas clamping it directly would give -60.
    float angle, min, max, result;
  } cases[] = {{370, -360, 360, 10}, {-400, -60, 60, -40}, {90, -60, 60, 60}, {-30, -60, 60, -30}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FPSController::ClampAngle(c.angle, c.min, c.max), c.result);
}

TEST_F(RigTest, LookAtPointsTheViewCentreAtThePoint) {
  const Vec3 target{10, 5, 20};
  look().LookAt(target);
  frames(3);
  eng::Transform& camera = object("Camera").transform();
  // Measured from the camera after the frames have run, since the camera sits apart from the head
  // that turns.
  const Vec3 wanted = eng::normalized(target - camera.position());
  EXPECT_GT(glm::dot(camera.forward(), wanted), 0.999f);
}

}  // namespace
}  // namespace game::test
