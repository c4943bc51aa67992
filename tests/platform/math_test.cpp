#include "platform/math.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

void expect_near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
  const Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 90, 0}, {0, 0, 45}, {10, 20, 30}, {-30, -45, -60}, {80, 200, 350}};
  for (Vec3 e : cases) {
    Vec3 back = euler_angles(euler(e));
    Vec3 wrapped{std::fmod(e.x + 360.f, 360.f), std::fmod(e.y + 360.f, 360.f), std::fmod(e.z + 360.f, 360.f)};
    expect_near(back, wrapped);
    EXPECT_LT(angle_between(euler(back), euler(e)), 0.01f);
  }
  // Straight down is the gimbal case: the yaw is kept, the roll folds into it.
  EXPECT_LT(angle_between(euler(euler_angles(euler(90, 30, 0))), euler(90, 30, 0)), 0.05f);
}

TEST(Math, LeftHandedAxesAndTheOrderZThenXThenY) {
  expect_near(euler(0, 90, 0) * vec3::forward, vec3::right);    // yaw right
  expect_near(euler(90, 0, 0) * vec3::forward, -vec3::up);      // pitch down
  expect_near(euler(0, 0, 90) * vec3::right, vec3::up);         // roll
  // Z first, then X, then Y: a rolled and pitched vector is yawed last.
  expect_near(euler(90, 90, 0) * vec3::up, vec3::right * 1.f);
}

TEST(Math, LookRotationAndZeroVectors) {
  Vec3 dir = normalized({1, 2, 3});
  expect_near(look_rotation(dir) * vec3::forward, dir);
  EXPECT_GT((look_rotation(dir) * vec3::up).y, 0.f);
  expect_near(look_rotation(vec3::up) * vec3::forward, vec3::up);  // parallel to up: still points there
  EXPECT_EQ(look_rotation(vec3::zero), kIdentity);
  EXPECT_EQ(normalized({1e-6f, 0, 0}), vec3::zero);
  EXPECT_EQ(normalized({0, 0, 2}), vec3::forward);
}

TEST(Math, AnglesAndStepping) {
  EXPECT_FLOAT_EQ(delta_angle(350, 10), 20);
  EXPECT_FLOAT_EQ(delta_angle(10, 350), -20);
  EXPECT_FLOAT_EQ(move_towards(0.f, 10.f, 3.f), 3.f);
  EXPECT_FLOAT_EQ(move_towards(9.f, 10.f, 3.f), 10.f);
  Quat q = rotate_towards(kIdentity, euler(0, 90, 0), 30);
  EXPECT_NEAR(angle_between(q, kIdentity), 30, 1e-2f);
  EXPECT_EQ(rotate_towards(kIdentity, euler(0, 10, 0), 30), euler(0, 10, 0));
  EXPECT_FLOAT_EQ(lerp(0.f, 10.f, 2.f), 10.f);
}

TEST(Math, SameRotationWhenTheUnitQuaternionsDotAbove1Minus1e6) {
  struct Case {
    Quat a, b;
    bool same;
  };
  const Quat turned = euler(10, 20, 30);
  const Case cases[] = {
      {turned, turned, true},
      {turned, turned * angle_axis(0.15f, vec3::up), true},   // dot 1 - 8.6e-7
      {turned, turned * angle_axis(0.17f, vec3::right), false},  // dot 1 - 1.1e-6
      {kIdentity, euler(0, 360, 0), false},  // -q turns alike but compares unequal
      {kIdentity, -kIdentity, false},
      {euler(0, 90, 0), look_rotation(vec3::right), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(same_rotation(c.a, c.b), c.same) << angle_between(c.a, c.b);
    EXPECT_EQ(same_rotation(c.b, c.a), c.same);
  }
}

}  // namespace
}  // namespace eng
