/*
 * Steps small physics worlds and checks the enter, stay and exit events they report for pairs of
 * colliders. Every test builds its own PhysicsWorld with the fixture's builders, advances it in
 * steps of 0.02 s and then reads contact_events(). That list covers the latest step only, so tests
 * that follow a pair over time collect it after each step. Either collider of a pair may come
 * first in an event, so the checks accept both orders or work out which side is which.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

namespace eng {
namespace {

using test::add_ball;
using test::add_box;
using test::add_sphere;
using test::count;

constexpr float kDt = 0.02f;

// Kinds of the events of one step that involve both a and b.
std::vector<ContactKind> kinds_between(const PhysicsWorld& world, ColliderId a, ColliderId b) {
  std::vector<ContactKind> kinds;
  for (const ContactEvent& e : world.contact_events())
    if ((e.a == a && e.b == b) || (e.a == b && e.b == a)) kinds.push_back(e.kind);
  return kinds;
}

// A kinematic ball moved through a static trigger box: enter once, stay while inside, exit once.
TEST(Contacts, TriggerEnterStayExitOncePerPair) {
  PhysicsWorld world;
  const ColliderId zone = add_box(world, {0, 0, 0}, {2, 2, 2}, 0, true, 7);
  BodyDesc k;
  k.is_kinematic = true;
  const ColliderId ball = add_ball(world, {-3, 0, 0}, 0.25f, k);
  std::vector<ContactKind> seen;
  // The zone spans x -1 to 1 and the ball's radius is 0.25, so they overlap while |x| is below
  // 1.25: from i = 18 (x = -1.2) to i = 42 (x = 1.2). The loop runs on to x = 3, which leaves room
  // for the exit.
  for (int i = 0; i <= 60; ++i) {
    Pose p;
    p.position = {-3 + i * 0.1f, 0, 0};
    world.set_pose(ball, p);
    world.step(kDt);
    // Runs of the same kind collapse into one entry, so the number of Stay steps does not matter,
    // but a second Enter after a Stay would show.
    for (ContactKind kind : kinds_between(world, zone, ball))
      if (seen.empty() || seen.back() != kind) seen.push_back(kind);
    if (i == 30) {  // the ball sits in the middle of the zone
      ASSERT_EQ(kinds_between(world, zone, ball), std::vector{ContactKind::TriggerStay});
    }
  }
  EXPECT_EQ(seen, (std::vector{ContactKind::TriggerEnter, ContactKind::TriggerStay, ContactKind::TriggerExit}));
}

TEST(Contacts, TriggerEventsCarryBothOwners) {
  PhysicsWorld world;
  add_box(world, {0, 0, 0}, {2, 2, 2}, 0, true, 7);
  BodyDesc d;
  d.use_gravity = false;
  const ColliderId ball = add_ball(world, {0, 0, 0}, 0.25f, d);
  world.step(kDt);
  ASSERT_EQ(world.contact_events().size(), 1u);
  const ContactEvent& e = world.contact_events()[0];
  EXPECT_EQ(e.kind, ContactKind::TriggerEnter);
  // The zone is known by its owner 7 and the ball was added with owner 0, so the side that is not
  // 7 must hold the ball's id.
  EXPECT_EQ(e.owner_a == 7 ? e.b : e.a, ball);
  EXPECT_TRUE(e.owner_a == 7 || e.owner_b == 7);
}

TEST(Contacts, NoPairWithoutABodyOnOneSide) {
  PhysicsWorld world;
  add_box(world, {0, 0, 0}, {2, 2, 2}, 0, true);       // static trigger
  add_box(world, {0.5f, 0, 0}, {2, 2, 2});             // static collider inside it
  add_sphere(world, {0, 0.5f, 0}, 0.5f, true);         // another static trigger
  BodyDesc k;
  k.is_kinematic = true;
  const ColliderId platform = add_box(world, {0, -0.5f, 0}, {1, 1, 1});
  world.add_body(platform, k);  // kinematic against static colliders: no collision either
  // Spans y -1.5 to -0.5, so it overlaps both the platform (y -1 to 0) and the first trigger, yet
  // must appear in no event because it has no body.
  const ColliderId other = add_box(world, {0, -1, 0}, {1, 1, 1});
  for (int i = 0; i < 5; ++i) {
    world.step(kDt);
    for (const ContactEvent& e : world.contact_events()) {
      // Only the kinematic body may meet the triggers.
      EXPECT_TRUE(e.a == platform || e.b == platform);
      EXPECT_NE(e.a, other);
      EXPECT_NE(e.b, other);
      EXPECT_TRUE(e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::TriggerStay);
    }
  }
}

TEST(Contacts, CollisionEnterOnceThenStayWhileResting) {
  PhysicsWorld world;
  const ColliderId floor = add_box(world, {0, -0.5f, 0}, {10, 1, 10});
  const ColliderId ball = add_ball(world, {0, 2, 0}, 0.5f);
  int enters = 0, exits = 0;
  ContactEvent first{};
  // 200 steps are 4 s, far more than the 1.5 m drop takes, so most of the loop watches the ball at
  // rest, where a flickering contact would add enters or exits.
  for (int i = 0; i < 200; ++i) {
    world.step(kDt);
    for (const ContactEvent& e : world.contact_events()) {
      // The counter rises on every enter, but only the first event is kept, as that one carries
      // the speed of the impact.
      if (e.kind == ContactKind::CollisionEnter && enters++ == 0) first = e;
      if (e.kind == ContactKind::CollisionExit) ++exits;
    }
  }
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(kinds_between(world, floor, ball), std::vector{ContactKind::CollisionStay});
  // The ball hits the floor falling at about 5.4 m/s; the normal points from b towards a.
  const float ball_side = first.a == ball ? 1.0f : -1.0f;
  EXPECT_NEAR(first.normal.y * ball_side, 1, 1e-3f);
  EXPECT_LT(first.relative_velocity.y * ball_side, -4.0f);
  EXPECT_NEAR(first.point.y, 0, 0.05f);
}

TEST(Contacts, CollisionExitWhenBodiesPart) {
  PhysicsWorld world;
  const ColliderId floor = add_box(world, {0, -0.5f, 0}, {10, 1, 10});
  const ColliderId ball = add_ball(world, {0, 0.5f, 0}, 0.5f);
  // The ball starts exactly touching the floor top at y = 0; these steps establish the contact
  // that the upward velocity then has to end.
  world.step(kDt);
  world.step(kDt);
  ASSERT_FALSE(kinds_between(world, floor, ball).empty());
  world.set_velocity(ball, {0, 5, 0});
  std::vector<ContactKind> kinds;
  for (int i = 0; i < 5; ++i) {
    world.step(kDt);
    for (ContactKind k : kinds_between(world, floor, ball)) kinds.push_back(k);
  }
  // The fifth step must already be free of exits: at 5 m/s the ball rises about 0.1 per step, so
  // the contact ends earlier and the exit must not repeat.
  EXPECT_EQ(count(world.contact_events(), ContactKind::CollisionExit), 0);
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(kinds.back(), ContactKind::CollisionExit);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), ContactKind::CollisionExit), 1);
}

TEST(Contacts, TriggersDoNotPushBodies) {
  PhysicsWorld world;
  add_box(world, {0, -0.5f, 0}, {10, 1, 10}, 0, true);
  const ColliderId ball = add_ball(world, {0, 2, 0}, 0.5f);
  // One second of free fall drops the ball about 4.9 m from y = 2, well through the trigger floor;
  // a solid one would hold it at y = 0.5.
  test::run(world, 50);
  EXPECT_LT(world.pose(ball).position.y, 0);
}

TEST(Contacts, RemovingAColliderEndsItsContactsSilently) {
  PhysicsWorld world;
  const ColliderId zone = add_box(world, {0, 0, 0}, {2, 2, 2}, 0, true);
  BodyDesc d;
  d.use_gravity = false;
  const ColliderId ball = add_ball(world, {0, 0, 0}, 0.25f, d);
  world.step(kDt);
  // The pair was inside at the last step, so a TriggerExit would be due here if removal did not
  // drop the pair first.
  world.remove(zone);
  world.step(kDt);
  EXPECT_TRUE(world.contact_events().empty());
  EXPECT_TRUE(world.alive(ball));
}

}  // namespace
}  // namespace eng
