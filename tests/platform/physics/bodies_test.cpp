/*
 * Steps small physics worlds and compares poses and velocities with values worked out by hand. A
 * collider takes part in motion once a body is added to it; the ones left without a body serve as
 * fixed floors and walls. Most tests switch gravity off so that a single effect can be measured.
 * Forces and poses are set between steps and read back after them. The joint tests share a pair of
 * capsules, one held and one free, and differ in the joint that links them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics_fixture.h"

namespace eng {
namespace {

using test::add_ball;
using test::add_box;
using test::run;

constexpr float kDt = 0.02f;

TEST(RigidBody, FallingBodyLandsOnABoxAndComesToRest) {
  PhysicsWorld world;
  add_box(world, {0, -0.5f, 0}, {10, 1, 10});
  ColliderId crate = add_box(world, {0, 3, 0}, {1, 1, 1});
  world.add_body(crate, BodyDesc{});
  // Half a second of fall: 3 - 1.226 ≈ 1.774. The tolerance leaves room for stepwise integration,
  // which can differ from the exact curve by about 0.05 here.
  run(world, 25);
  EXPECT_NEAR(world.pose(crate).position.y, 3 - 0.5f * 9.81f * 0.5f * 0.5f, 0.07f);  // falls freely at first
  run(world, 300);
  // The floor's top is at y = 0, so the centre of a crate 1 unit high rests at 0.5.
  EXPECT_NEAR(world.pose(crate).position.y, 0.5f, 0.03f);
  EXPECT_LT(glm::length(world.velocity(crate)), 0.05f);
  EXPECT_TRUE(world.is_sleeping(crate));
}

TEST(RigidBody, BodyWithoutGravityKeepsItsVelocity) {
  PhysicsWorld world;
  BodyDesc d;
  d.use_gravity = false;
  const ColliderId ball = add_ball(world, {0, 0, 0}, 0.5f, d);
  world.set_velocity(ball, {1, 0, 0});
  run(world, 50);
  EXPECT_NEAR(world.pose(ball).position.x, 1, 1e-3f);
  EXPECT_NEAR(world.pose(ball).position.y, 0, 1e-5f);
}

TEST(RigidBody, DragDividesVelocityEveryStep) {
  PhysicsWorld world;
  BodyDesc d;
  d.use_gravity = false;
  d.drag = 2;
  const ColliderId ball = add_ball(world, {0, 0, 0}, 0.5f, d);
  world.set_velocity(ball, {10, 0, 0});
  run(world, 10, kDt);
  // Each step divides the speed by 1 + 2 × 0.02 = 1.04, giving about 6.756 after ten steps.
  // Exponential decay would give 6.703, well outside the tolerance.
  EXPECT_NEAR(world.velocity(ball).x, 10 / std::pow(1 + 2 * kDt, 10.0f), 1e-3f);
}

TEST(RigidBody, ForceModesChangeVelocityAsTheyShould) {
  struct Case {
    ForceMode mode;
    // Force gives 0.1, Acceleration 0.2, Impulse 5 and VelocityChange 10: the first and third
    // divide by mass, the first two scale with the step.
    float expected_dv;  // for a push of 10 on a body of mass 2 over one step of kDt
  } cases[] = {
      {ForceMode::Force, 10 / 2.0f * kDt},
      {ForceMode::Acceleration, 10 * kDt},
      {ForceMode::Impulse, 10 / 2.0f},
      {ForceMode::VelocityChange, 10},
  };
  for (const Case& c : cases) {
    PhysicsWorld world;
    BodyDesc d;
    d.mass = 2;
    d.use_gravity = false;
    const ColliderId ball = add_ball(world, {0, 0, 0}, 0.5f, d);
    world.add_force(ball, {10, 0, 0}, c.mode);
    world.step(kDt);
    EXPECT_NEAR(world.velocity(ball).x, c.expected_dv, 1e-4f) << static_cast<int>(c.mode);
    world.step(kDt);  // a force lasts one step; nothing is added afterwards
    EXPECT_NEAR(world.velocity(ball).x, c.expected_dv, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST(RigidBody, TorqueModesChangeAngularVelocity) {
  PhysicsWorld world;
  BodyDesc d;
  d.use_gravity = false;
  // Keeps the spin of 3 from decaying during the step.
  d.angular_drag = 0;
  const ColliderId ball = add_ball(world, {0, 0, 0}, 0.5f, d);
  world.add_torque(ball, {0, 3, 0}, ForceMode::VelocityChange);
  // Read before any step: a velocity change acts at once, while the acceleration below needs the
  // step and adds 5 × 0.02 = 0.1.
  EXPECT_NEAR(world.angular_velocity(ball).y, 3, 1e-5f);
  world.add_torque(ball, {0, 5, 0}, ForceMode::Acceleration);
  world.step(kDt);
  EXPECT_NEAR(world.angular_velocity(ball).y, 3 + 5 * kDt, 1e-3f);
}

TEST(RigidBody, KinematicBodyIgnoresForcesAndGravityAndFollowsItsPose) {
  PhysicsWorld world;
  BodyDesc d;
  d.is_kinematic = true;
  const ColliderId platform = add_ball(world, {0, 0, 0}, 0.5f, d);
  world.add_force(platform, {100, 0, 0}, ForceMode::VelocityChange);
  run(world, 10);
  // Exact equality, as nothing but set_pose may move a kinematic body.
  EXPECT_EQ(world.pose(platform).position, Vec3(0, 0, 0));
  Pose p;
  p.position = {0, 0, 1};
  world.set_pose(platform, p);
  world.step(kDt);
  EXPECT_EQ(world.pose(platform).position, Vec3(0, 0, 1));
}

// A kinematic box swept into a resting ball pushes it in the next step.
TEST(RigidBody, KinematicMoveReachesTheNextStep) {
  PhysicsWorld world;
  BodyDesc ball_desc;
  ball_desc.use_gravity = false;
  // The ball's near side is at z = 0.7 and the box's face at 0.5, so they start 0.2 apart.
  const ColliderId ball = add_ball(world, {0, 0, 1.2f}, 0.5f, ball_desc);
  const ColliderId pusher = add_box(world, {0, 0, 0}, {1, 1, 1});
  BodyDesc k;
  k.is_kinematic = true;
  world.add_body(pusher, k);
  run(world, 5);
  // Makes sure that the ball was at rest before the push.
  EXPECT_NEAR(world.pose(ball).position.z, 1.2f, 1e-4f);
  Pose p;
  // Brings the face to z = 0.8, which overlaps the ball by 0.1.
  p.position = {0, 0, 0.3f};
  world.set_pose(pusher, p);
  world.step(kDt);
  EXPECT_GT(world.velocity(ball).z, 0.5f);
}

TEST(RigidBody, ContinuousCollisionStopsAFastSmallSphereAtAThinWall) {
  for (bool continuous : {false, true}) {
    PhysicsWorld world;
    add_box(world, {0, 0, 10}, {4, 4, 0.05f});
    BodyDesc d;
    d.use_gravity = false;
    d.continuous = continuous;
    const ColliderId bullet = add_ball(world, {0, 0, 0}, 0.05f, d);
    // One step covers 790 × 0.02 = 15.8 units. The ball goes from 0 to beyond the wall at 10
    // without ever overlapping it at the end of a step.
    world.set_velocity(bullet, {0, 0, 790});
    run(world, 5);
    if (continuous)
      EXPECT_LT(world.pose(bullet).position.z, 10.1f);
    else
      EXPECT_GT(world.pose(bullet).position.z, 10.1f) << "the wall is not thin enough to show tunnelling";
  }
}

TEST(RigidBody, SetPoseTeleportsADynamicBodyKeepingItsVelocity) {
  PhysicsWorld world;
  BodyDesc d;
  d.use_gravity = false;
  const ColliderId ball = add_ball(world, {0, 0, 0}, 0.5f, d);
  world.set_velocity(ball, {1, 0, 0});
  Pose p;
  p.position = {0, 5, 0};
  world.set_pose(ball, p);
  // One step of half a second at speed 1 moves x by 0.5 from the new place.
  world.step(0.5f);
  EXPECT_NEAR(world.pose(ball).position.x, 0.5f, 1e-4f);
  EXPECT_NEAR(world.pose(ball).position.y, 5, 1e-4f);
}

TEST(RigidBody, ShapeCentreOffsetsTheBodyButThePoseStaysTheOrigin) {
  PhysicsWorld world;
  add_box(world, {0, -0.5f, 0}, {10, 1, 10});
  ColliderDesc c;
  c.shape = BoxShape{{1, 1, 1}, {0, 1, 0}};  // the box sits one unit above the pose
  c.pose.position = {0, 2, 0};
  const ColliderId crate = world.add_collider(c);
  world.add_body(crate, BodyDesc{});
  run(world, 300);
  // The box's centre rests at 0.5 and lies one above the pose, so the pose ends at 0.5 - 1 = -0.5,
  // below the floor's top.
  EXPECT_NEAR(world.pose(crate).position.y, -0.5f, 0.03f);
}

TEST(RigidBody, MeshCannotCarryABody) {
  PhysicsWorld world;
  ColliderDesc d;
  d.shape = MeshShape{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}};
  const ColliderId mesh = world.add_collider(d);
  EXPECT_THROW(world.add_body(mesh, BodyDesc{}), Fault);
  // The refused call left no body behind, so asking for a velocity is a fault too.
  EXPECT_THROW(world.velocity(mesh), Fault);
}

// Two capsule limbs, the upper one held in place (kinematic), the lower one free below it.
struct HangingLimbs {
  PhysicsWorld world;
  ColliderId upper, lower;
  // Adds no joint; each test links the limbs itself. The centres are 1 apart, so anchors half a
  // unit below the upper and above the lower one meet at y = 4.5.
  HangingLimbs() {
    ColliderDesc limb;
    limb.shape = CapsuleShape{0.1f, 1, CapsuleAxis::Y, {0, 0, 0}};
    limb.pose.position = {0, 5, 0};
    upper = world.add_collider(limb);
    limb.pose.position = {0, 4, 0};
    lower = world.add_collider(limb);
    BodyDesc fixed;
    fixed.is_kinematic = true;
    world.add_body(upper, fixed);
    world.add_body(lower, BodyDesc{});
  }
};

// Two capsules linked by a hinge: the lower limb hangs from the upper one and stays attached.
TEST(Joints, HingeKeepsTwoLimbsTogether) {
  HangingLimbs limbs;
  PhysicsWorld& world = limbs.world;
  const ColliderId upper = limbs.upper, lower = limbs.lower;
  HingeJointDesc hinge;
  hinge.anchor_a = {0, -0.5f, 0};
  hinge.anchor_b = {0, 0.5f, 0};
  const JointId joint = world.add_hinge_joint(upper, lower, hinge);
  EXPECT_TRUE(world.alive(joint));
  world.add_force(lower, {0, 0, 3}, ForceMode::VelocityChange);
  run(world, 200);
  const Pose p = world.pose(lower);
  // The lower anchor carried into world space by the limb's own pose; it must stay at the held
  // limb's anchor however the limb swings.
  const Vec3 top = p.position + p.rotation * Vec3(0, 0.5f, 0);
  EXPECT_NEAR(glm::distance(top, Vec3(0, 4.5f, 0)), 0, 0.05f);
  // Removing either end takes the joint with it, so its id is no longer alive.
  world.remove(upper);
  EXPECT_FALSE(world.alive(joint));
}

TEST(Joints, ConeTwistLimitsTheSwing) {
  HangingLimbs limbs;
  PhysicsWorld& world = limbs.world;
  const ColliderId upper = limbs.upper, lower = limbs.lower;
  ConeTwistJointDesc cone;
  cone.anchor_a = {0, -0.5f, 0};
  cone.anchor_b = {0, 0.5f, 0};
  cone.axis = {0, -1, 0};
  cone.swing_limit = 20;
  world.add_cone_twist_joint(upper, lower, cone);
  // This pull points about 79 degrees away from straight down, far beyond the limit of 20, so only
  // the joint can hold the limb back.
  world.set_gravity({5, -1, 0});  // pulls the limb sideways, past the cone
  run(world, 300);
  const Vec3 down = world.pose(lower).rotation * Vec3(0, -1, 0);
  // The angle in degrees between the limb and straight down. Rounding can push the cosine slightly
  // past 1, where acos would give NaN, hence the clamp.
  const float swing = std::acos(std::clamp(-down.y, -1.0f, 1.0f)) * 180 / 3.14159265f;
  // The lower bound shows that the limb did swing; the upper one allows the joint 5 degrees of
  // give.
  EXPECT_GT(swing, 10);
  EXPECT_LT(swing, 25);
}

}  // namespace
}  // namespace eng
