/*
 * Checks the 2D trigger world, which reports when colliders start and stop overlapping and does
 * not push them apart. Tests add colliders, place them with set_pose(), call step() and then read
 * events(), which holds only what changed in that step. A pair counts only if at least one side is
 * a trigger and at least one side has a body. Ids of removed colliders are dead and fault when
 * used.
 */
#include <gtest/gtest.h>

#include "platform/fault.h"
#include "platform/internal/physics/triggers_2d.h"

namespace eng {
namespace {

constexpr float kDt = 0.02f;

Collider2DDesc box(Vec2 position, Vec2 size, bool trigger, bool body, uint64_t owner) {
  Collider2DDesc d;
  d.shape = Box2DShape{size, {0, 0}};
  d.pose.position = position;
  d.is_trigger = trigger;
  d.has_body = body;
  d.owner = owner;
  return d;
}

// A head with a body moving over a food trigger on a 30-unit grid.
TEST(Triggers2D, EnterAndExitOncePerPair) {
  Triggers2D world;
  const ColliderId food = world.add(box({60, 0}, {28, 28}, true, false, 2));
  Collider2DDesc head_desc;
  head_desc.shape = Circle2DShape{14, {0, 0}};
  head_desc.has_body = true;
  head_desc.owner = 1;
  const ColliderId head = world.add(head_desc);
  std::vector<Trigger2DKind> kinds;
  // The head's radius of 14 and the food's half width of 14 meet at a distance of 28. On a 30-unit
  // grid the neighbouring cells stay 2 units clear, so the head enters at cell 2 (x = 60) and
  // exits at cell 3.
  for (int cell = 0; cell <= 5; ++cell) {
    world.set_pose(head, Pose2D{{cell * 30.0f, 0}, 0, {1, 1}});
    world.step(kDt);
    for (const Trigger2DEvent& e : world.events()) {
      kinds.push_back(e.kind);
      EXPECT_TRUE((e.a == head && e.b == food) || (e.a == food && e.b == head));
      // Owners 1 and 2 add up to 3 in whichever order the pair is reported.
      EXPECT_EQ(e.owner_a + e.owner_b, 3u);
    }
    world.step(kDt);  // standing still reports nothing more
    EXPECT_TRUE(world.events().empty()) << "cell " << cell;
  }
  EXPECT_EQ(kinds, (std::vector{Trigger2DKind::Enter, Trigger2DKind::Exit}));
}

TEST(Triggers2D, PairsNeedATriggerAndABody) {
  struct Case {
    bool trigger_a, body_a, trigger_b, body_b;
    bool reported;
  } cases[] = {
      {true, false, false, true, true},   // static trigger, moving body
      {true, true, true, true, true},     // two triggers with bodies
      {false, true, false, true, false},  // no trigger
      {true, false, true, false, false},  // no body
      {true, false, false, false, false},
  };
  for (const Case& c : cases) {
    Triggers2D world;
    world.add(box({0, 0}, {10, 10}, c.trigger_a, c.body_a, 1));
    // Boxes 10 wide and 3 apart overlap clearly, so only the flags decide whether an event
    // appears.
    world.add(box({3, 0}, {10, 10}, c.trigger_b, c.body_b, 2));
    world.step(kDt);
    EXPECT_EQ(world.events().size(), c.reported ? 1u : 0u)
        << c.trigger_a << c.body_a << c.trigger_b << c.body_b;
  }
}

TEST(Triggers2D, RotationAndScaleShapeTheOverlap) {
  Triggers2D world;
  world.add(box({0, 0}, {2, 20}, true, false, 1));  // a thin upright bar
  // The probe's left edge is at 5.5 and the bar's right edge at 1, so they start apart. A scale of
  // 12 widens the probe to a half width of 6, which brings its left edge to x = 0.
  const ColliderId probe = world.add(box({6, 0}, {1, 1}, false, true, 2));
  world.step(kDt);
  EXPECT_TRUE(world.events().empty());
  world.set_pose(probe, Pose2D{{6, 0}, 0, {12, 1}});  // stretched to reach the bar
  world.step(kDt);
  EXPECT_EQ(world.events().size(), 1u);
}

TEST(Triggers2D, RemovedCollidersEndSilentlyAndStaleIdsFault) {
  Triggers2D world;
  const ColliderId zone = world.add(box({0, 0}, {10, 10}, true, false, 1));
  world.add(box({0, 0}, {2, 2}, false, true, 2));
  world.step(kDt);
  ASSERT_EQ(world.events().size(), 1u);
  // Removal ends the overlap without an Exit, so a listener that counts enters and exits gets no
  // closing event for this pair.
  world.remove(zone);
  world.step(kDt);
  EXPECT_TRUE(world.events().empty());
  EXPECT_FALSE(world.alive(zone));
  EXPECT_THROW(world.set_pose(zone, Pose2D{}), Fault);
}

}  // namespace
}  // namespace eng
