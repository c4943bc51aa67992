/*
 * Drives a capsule character controller through a physics world and checks where it ends up, which
 * sides it reports touching, its velocity and its hit callbacks. The fixture puts a grounded
 * controller on a floor, and most tests add an obstacle and then call walk(), which repeats move()
 * and merges the flags of all the moves. move() acts at once, without a world step; step() is
 * needed only for trigger events and rigid bodies. Tests that run a table of cases call build()
 * again so that no obstacle or position carries over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics_fixture.h"

namespace eng {
namespace {

using test::add_box;

constexpr float kDt = 0.02f;

// A floor whose top is y = 0 and an upright controller standing on it, its feet at the position.
class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { build(); }

  // A fresh world, for tests that run a table of cases.
  void build() {
    // Replacing the world drops everything in it, so ids from the previous world must not be used
    // afterwards; floor_ and controller_ are set again below.
    world_ = std::make_unique<PhysicsWorld>();
    floor_ = add_box(*world_, {0, -0.5f, 0}, {40, 1, 40}, 0, false, 1);
    ControllerDesc d;
    d.radius = 0.5f;
    d.height = 2;
    // With height 2 and the centre 1 above the position, the capsule reaches from the position up
    // to 2 above it, which makes the position the feet.
    d.center = {0, 1, 0};
    d.step_offset = 0.4f;
    d.slope_limit = 45;
    d.skin_width = 0.02f;
    d.owner = 99;
    controller_ = world_->add_controller(d, {0, 0.05f, 0});
    // Starts 0.05 above the floor and pushes down 0.2, so the controller lands and is grounded
    // before a test begins.
    world_->move(controller_, {0, -0.2f, 0}, kDt);
  }

  // Moves `times` times by `motion` with a downward push like the caller's gravity.
  CollisionFlags walk(Vec3 motion, int times, std::vector<ControllerHit>* hits = nullptr) {
    // Flags add up over all moves, so one side touch in a single move is enough to show in the
    // result.
    CollisionFlags all = CollisionFlags::None;
    for (int i = 0; i < times; ++i)
      all = all | world_->move(controller_, motion + Vec3(0, -0.1f, 0), kDt, [hits](const ControllerHit& h) {
              if (hits) hits->push_back(h);
            });
    return all;
  }

  Vec3 position() const { return world_->pose(controller_).position; }

  std::unique_ptr<PhysicsWorld> world_;
  ColliderId floor_, controller_;
};

TEST_F(ControllerTest, WalksAlongTheFloor) {
  EXPECT_TRUE(world_->is_grounded(controller_));
  const CollisionFlags flags = walk({0.1f, 0, 0}, 30);
  // 30 moves of 0.1 give 3 units; the floor must not slow the walk although each move also pushes
  // into it.
  EXPECT_NEAR(position().x, 3, 1e-3f);
  EXPECT_NEAR(position().y, 0, 0.03f);
  EXPECT_EQ(flags, CollisionFlags::Below);
  EXPECT_TRUE(world_->is_grounded(controller_));
  EXPECT_NEAR(world_->controller_velocity(controller_).x, 0.1f / kDt, 1e-2f);
  // The push of 0.1 down per move would be -5 units per second, but the velocity reflects the
  // distance really covered, which the floor holds near zero.
  EXPECT_NEAR(world_->controller_velocity(controller_).y, 0, 0.05f);
}

TEST_F(ControllerTest, FallsWithoutGroundAndIsNotGrounded) {
  world_->remove(floor_);
  EXPECT_EQ(world_->move(controller_, {0, -0.1f, 0}, kDt), CollisionFlags::None);
  EXPECT_FALSE(world_->is_grounded(controller_));
  // The feet start between 0 and about the skin width above the floor, so after falling 0.1 they
  // lie near -0.1 to -0.08, within 0.06 of -0.05.
  EXPECT_NEAR(position().y, -0.1f + 0.05f - 0.0f, 0.06f);
  EXPECT_NEAR(world_->controller_velocity(controller_).y, -0.1f / kDt, 1e-3f);
}

TEST_F(ControllerTest, SlidesAlongAWallKeepingTheAlongPart) {
  const ColliderId wall = add_box(*world_, {2.5f, 1, 0}, {1, 4, 40}, 0, false, 5);
  std::vector<ControllerHit> hits;
  const CollisionFlags flags = walk({0.1f, 0, 0.1f}, 40, &hits);
  EXPECT_TRUE(has(flags, CollisionFlags::Sides));
  EXPECT_TRUE(has(flags, CollisionFlags::Below));
  // The wall's face is at x = 2 (centre 2.5 less half of 1), so a capsule of radius 0.5 stops at
  // 1.5. Unhindered, 40 moves of 0.1 would reach x = 4, as they still do along z.
  EXPECT_LE(position().x, 1.5f + 1e-3f);
  EXPECT_GT(position().x, 1.4f);
  EXPECT_NEAR(position().z, 4, 0.05f);
  // The wall's contacts reach the callback with the wall's normal, the motion and the wall's owner.
  const auto wall_hit = std::find_if(hits.begin(), hits.end(), [&](const ControllerHit& h) { return h.collider == wall; });
  ASSERT_NE(wall_hit, hits.end());
  EXPECT_NEAR(wall_hit->normal.x, -1, 1e-3f);
  EXPECT_EQ(wall_hit->owner, 5u);
  EXPECT_GT(wall_hit->move_direction.x, 0);
  EXPECT_NEAR(glm::length(wall_hit->move_direction), 1, 1e-4f);
  // The floor is met too, below the capsule.
  EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const ControllerHit& h) {
    return h.collider == floor_ && h.normal.y > 0.99f && h.move_direction.y < 0;
  }));
}

// The step offset is 0.4, so a height of 0.3 is climbed and 0.6 blocks. Both heights run at two
// speeds, since the result must not depend on how far one move carries the capsule over the edge.
TEST_F(ControllerTest, StepsUpBelowTheStepOffsetOnly) {
  struct Case {
    float height;
    float speed;  // per move; a slow walk lands on the step's edge before it is over it
    bool climbs;
  } cases[] = {{0.3f, 0.1f, true}, {0.3f, 0.03f, true}, {0.6f, 0.1f, false}, {0.6f, 0.03f, false}};
  for (const Case& c : cases) {
    build();
    add_box(*world_, {0, c.height / 2, 4}, {4, c.height, 4});  // front face at z = 2
    // Dividing by the speed makes both walks about 4 units long: 40 moves at 0.1 or 133 at 0.03. A
    // climber ends well on the box, while a blocked one stops near z = 1.5, the face at 2 less the
    // radius.
    walk({0, 0, c.speed}, static_cast<int>(4 / c.speed));
    if (c.climbs) {
      EXPECT_NEAR(position().y, c.height, 0.03f) << c.height << " at " << c.speed;
      EXPECT_GT(position().z, 3) << c.height << " at " << c.speed;
    } else {
      EXPECT_NEAR(position().y, 0, 0.03f) << c.height << " at " << c.speed;
      EXPECT_LT(position().z, 1.6f) << c.height << " at " << c.speed;
    }
  }
}

TEST_F(ControllerTest, DoesNotWalkUpSlopesSteeperThanTheLimit) {
  struct Case {
    float degrees;
    bool climbs;
  } cases[] = {{30, true}, {60, false}};
  for (const Case& c : cases) {
    build();
    const float a = glm::radians(c.degrees);
    const Vec3 along{0, std::sin(a), std::cos(a)};  // up the slope
    const Vec3 normal{0, std::cos(a), -std::sin(a)};
    ColliderDesc ramp;
    ramp.shape = BoxShape{{4, 0.2f, 10}, {0, 0, 0}};
    // Going 5 up the slope, half the ramp's length, and 0.1 below its surface, half its thickness,
    // puts the lower end of the top face at y = 0, z = 2, so the ramp starts flush with the floor.
    ramp.pose.position = Vec3(0, 0, 2) + along * 5.0f - normal * 0.1f;
    // A turn by -a about X tips +Z upwards, onto the along vector.
    ramp.pose.rotation = glm::angleAxis(-a, Vec3(1, 0, 0));
    world_->add_collider(ramp);
    walk({0, 0, 0.1f}, 60);
    if (c.climbs)
      EXPECT_GT(position().y, 1.5f) << c.degrees;
    else
      EXPECT_LT(position().y, 0.35f) << c.degrees;
  }
}

TEST_F(ControllerTest, HeadAgainstACeilingIsAbove) {
  add_box(*world_, {0, 2.5f, 0}, {4, 1, 4});  // underside at y = 2, the capsule's top
  EXPECT_TRUE(has(world_->move(controller_, {0, 0.5f, 0}, kDt), CollisionFlags::Above));
  EXPECT_LT(position().y, 0.05f);
}

TEST_F(ControllerTest, IgnoresTriggersAndEntersThemAtTheNextStep) {
  const ColliderId zone = add_box(*world_, {2, 1, 0}, {1, 2, 4}, 0, true, 3);
  std::vector<ControllerHit> hits;
  // 20 moves of 0.1 end at x = 2, the middle of the trigger. A solid box there would have stopped
  // the walk at x = 1.
  walk({0.1f, 0, 0}, 20, &hits);
  EXPECT_NEAR(position().x, 2, 1e-3f);
  for (const ControllerHit& h : hits) EXPECT_NE(h.collider, zone);
  world_->step(kDt);
  // Exactly one event also means that the controller standing on the floor yields no collision
  // event of its own.
  ASSERT_EQ(world_->contact_events().size(), 1u);
  const ContactEvent& e = world_->contact_events()[0];
  EXPECT_EQ(e.kind, ContactKind::TriggerEnter);
  EXPECT_TRUE((e.a == zone && e.b == controller_) || (e.b == zone && e.a == controller_));
}

TEST_F(ControllerTest, IsNotPushedByRigidBodies) {
  ColliderId ball = test::add_sphere(*world_, {0, 1, -3}, 0.3f);
  BodyDesc d;
  d.use_gravity = false;
  d.mass = 50;
  world_->add_body(ball, d);
  world_->set_velocity(ball, {0, 0, 10});
  const Vec3 before = position();
  // At 10 units per second the ball covers 0.2 per step and meets the capsule after about 11
  // steps. With nothing in the way, 30 steps would take it to z = 3.
  test::run(*world_, 30);
  EXPECT_EQ(position(), before);
  EXPECT_LT(world_->pose(ball).position.z, 0);  // the ball bounced off the capsule
}

TEST_F(ControllerTest, RaysHitTheControllerCapsule) {
  RayQuery q;
  q.origin = {-5, 1, 0};
  q.direction = {1, 0, 0};
  const auto hit = world_->raycast(q);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, controller_);
  EXPECT_NEAR(hit->point.x, -0.5f, 1e-3f);
}

TEST_F(ControllerTest, TinyMovesDoNothing) {
  const Vec3 before = position();
  EXPECT_EQ(world_->move(controller_, {0.0005f, 0, 0}, kDt), CollisionFlags::None);
  EXPECT_EQ(position(), before);
  // A move too small to act also clears the velocity, rather than leaving the value of the landing
  // move.
  EXPECT_EQ(world_->controller_velocity(controller_), Vec3(0, 0, 0));
  // Only a controller's id may be moved this way; a plain collider such as the floor faults.
  EXPECT_THROW(world_->move(floor_, {1, 0, 0}, kDt), Fault);
}

}  // namespace
}  // namespace eng
