/*
 * Runs the character motor over the rig's course and checks its speeds, heights and grounding
 * against simple kinematics. Most tests set an input or a position, step 0.02 s frames, and read
 * the motor's velocity or the player's position. The body comes to rest about 0.08 above a
 * surface, so height checks include that gap. The last tests query a bare motor for its speed
 * formulas and slope curve without stepping anything.
 */
#include <algorithm>
#include <cmath>

#include "platform/character_controller.h"
#include "platform/engine.h"
#include "rig_fixture.h"

namespace game::test {
namespace {

using eng::Vec3;

// Leaves out y, so that falling or the push towards the ground doesn't count as running speed.
float horizontal_speed(CharacterMotor& m) {
  Vec3 v = m.movement_state().velocity;
  return std::hypot(v.x, v.z);
}

TEST_F(RigTest, AcceleratesAtThirtyUnitsPerSecondToTheTopSpeedOfFive) {
  ASSERT_TRUE(motor().grounded);
  // Runs towards -z, away from the step that begins at z 5.
  motor().inputMoveDirection = {0, 0, -1};
  step(3);
  const float before = horizontal_speed(motor());
  // Eight steps from rest give 8 × 0.6 = 4.8, still below the cap of 5, so the whole gain is
  // measured while accelerating.
  step(5);  // 0.1 s: 3 units/s more at 30 units/s²
  EXPECT_NEAR(horizontal_speed(motor()) - before, 3.f, 0.05f);
  step(45);
  EXPECT_NEAR(horizontal_speed(motor()), 5.f, 0.05f);
  EXPECT_TRUE(motor().grounded);
}

TEST_F(RigTest, ADiagonalInputThroughTheLookControllerGivesTheStraightSpeed) {
  look().Move({1, 0, 1});
  EXPECT_NEAR(eng::magnitude(motor().inputMoveDirection), 1.f, 1e-4f);
  step(50);
  EXPECT_NEAR(horizontal_speed(motor()), 5.f, 0.05f);
  // A zero vector has no direction; dividing it by its length would give NaN, which the last check
  // rules out.
  look().Move({0, 0, 0});
  EXPECT_EQ(motor().inputMoveDirection, Vec3(0));
  EXPECT_FALSE(std::isnan(motor().inputMoveDirection.x));
}

TEST_F(RigTest, FallsAtTwiceTheGravityAndLands) {
  object("Player").transform().set_position({0, 5, -10});
  step(2);
  EXPECT_FALSE(motor().grounded);
  step(15);  // 0.34 s at 20 units/s²
  EXPECT_NEAR(motor().movement_state().velocity.y, -6.8f, 0.5f);
  // Falling 5 units at 20 units/s² takes about 0.71 s, well inside the 1.54 s stepped in all.
  step(60);
  EXPECT_TRUE(motor().grounded);
  EXPECT_NEAR(position().y, 0.08f, 0.05f);
}

TEST_F(RigTest, ATappedJumpPeaksAboutPointEightAndAHeldOneHigher) {
  auto peak = [&](int held_frames) {
    place({0, 0, -10});
    const float start = position().y;
    float top = start;
    motor().inputJump = true;
    for (int i = 0; i < 100; ++i) {
      // Cleared before the step, so peak(1) holds the button for exactly one step.
      if (i == held_frames) motor().inputJump = false;
      step(1);
      top = std::max(top, position().y);
    }
    EXPECT_TRUE(motor().grounded);
    return top - start;
  };
  const float tapped = peak(1);
  // The take-off speed is worked out for 1.6 units under a gravity of 10, sqrt(32) = 5.657, but
  // the body falls at 20, so it rises only 32 / 40 = 0.8. Holding the button gives about 1.2 units
  // in the first 0.283 s and 0.2 after it, 1.4 in all.
  EXPECT_NEAR(tapped, 0.8f, 0.12f);
  EXPECT_NEAR(motor().jumping_settings().jumpDir.y, 1.f, 1e-4f);
  // Held: one unit of the air gravity is cancelled for 1.6 / 5.657 s.
  EXPECT_GT(peak(50), tapped + 0.5f);
}

TEST_F(RigTest, SlidesDownASlopeSteeperThanTheLimit) {
  // Placed directly, because the 30 settling steps of place() would let the slide start before it
  // is measured.
  object("Player").transform().set_position({20, 3.2f, 0});
  step(10);
  EXPECT_TRUE(motor().TooSteep());
  // The slope falls towards -z: the body slides down to its foot without input, at most 15 units/s.
  float fastest = 0;
  for (int i = 0; i < 40; ++i) {
    step(1);
    fastest = std::max(fastest, horizontal_speed(motor()));
  }
  EXPECT_LT(position().z, -1.f);
  EXPECT_LT(position().y, 0.2f);
  EXPECT_GT(fastest, 2.f);
  EXPECT_LE(fastest, 15.05f);
}

TEST_F(RigTest, StepsUpAStepLowerThanTheStepOffset) {
  place({0, 0, 3});
  motor().inputMoveDirection = {0, 0, 1};
  float highest = 0;
  // The time limit ends the loop if the step blocks the body, so the test fails instead of
  // hanging.
  while (position().z < 6.5f && eng::Time::time() < 10) {
    step(1);
    highest = std::max(highest, position().y);
  }
  EXPECT_GT(position().z, 6.5f);
  // The step's top plus the resting gap; a body that hopped over the step would peak higher.
  EXPECT_NEAR(highest, 0.25f + 0.08f, 0.06f);
}

TEST_F(RigTest, RidesAMovingPlatformAndKeepsItsVelocityOnLeaving) {
  place({-20, 0.6f, 0});
  eng::Transform& platform = object("Platform").transform();
  ASSERT_TRUE(motor().moving_platform().activePlatform);
  const float x0 = position().x;
  for (int i = 0; i < 50; ++i) {
    // Moved before the step, so that the motor finds the platform's new position when it updates.
    platform.set_position(platform.position() + Vec3(0.06f, 0, 0));  // 3 units/s
    step(1);
  }
  EXPECT_NEAR(position().x - x0, 3.f, 0.15f);
  EXPECT_NEAR(motor().moving_platform().platformVelocity.x, 3.f, 0.1f);
  // Jumping off: the platform's velocity is added to the body's.
  motor().inputJump = true;
  // The platform keeps moving through the jump; if it stopped here, the velocity handed over could
  // drop to zero.
  platform.set_position(platform.position() + Vec3(0.06f, 0, 0));
  step(1);
  platform.set_position(platform.position() + Vec3(0.06f, 0, 0));
  step(1);
  EXPECT_FALSE(motor().grounded);
  EXPECT_NEAR(motor().movement_state().velocity.x, 3.f, 0.3f);
}

TEST(CharacterMotorSpeeds, TopSpeedByDirectionAndBoost) {
  CharacterMotor m;
  // Boost counts once sideways, 5 × 1.7 = 8.5, but cubed forwards and backwards, 5 × 1.7³ =
  // 24.565. No direction gives speed 0.
  struct Case {
    float boost;
    Vec3 direction;
    float speed;
  } cases[] = {{1, {0, 0, 1}, 5}, {1, {1, 0, 0}, 5}, {1, {0.7071f, 0, 0.7071f}, 5}, {1.7f, {0, 0, 1}, 24.565f},
               {1.7f, {0, 0, -1}, 24.565f}, {1.7f, {1, 0, 0}, 8.5f}, {1, {0, 0, 0}, 0}};
  for (const Case& c : cases) {
    m.boostMults = c.boost;
    EXPECT_NEAR(m.MaxSpeedInDirection(c.direction), c.speed, 1e-3f) << c.boost << " " << c.direction.x << "," << c.direction.z;
  }
  EXPECT_NEAR(m.CalculateJumpVerticalSpeed(1.6f), std::sqrt(32.f), 1e-4f);
}

TEST(CharacterMotorSpeeds, SlopeCurvePassesItsKeysWithFlatEnds) {
  CharacterMotor m;
  EXPECT_FLOAT_EQ(m.slopeSpeedMultiplier.Evaluate(-90), 1);
  EXPECT_FLOAT_EQ(m.slopeSpeedMultiplier.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(m.slopeSpeedMultiplier.Evaluate(45), 0.5f);
  EXPECT_FLOAT_EQ(m.slopeSpeedMultiplier.Evaluate(90), 0);
  // Past the last key the curve holds its end value instead of running on below zero.
  EXPECT_FLOAT_EQ(m.slopeSpeedMultiplier.Evaluate(120), 0);
}

}  // namespace
}  // namespace game::test
