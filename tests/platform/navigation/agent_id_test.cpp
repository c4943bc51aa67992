// Agent ids are weak: a removed agent's id is refused by every call, also once its slot is reused.
#include <gtest/gtest.h>

#include "nav_test_scene.h"

namespace {

using eng::NavAgentId;
using eng::NavigationWorld;

// Every call that takes an id, with the value it answers for an id it refuses.
void expect_refused(NavigationWorld& world, NavAgentId id) {
  EXPECT_FALSE(world.contains(id));
  EXPECT_FALSE(world.set_destination(id, {5, 0, 0}));
  EXPECT_FALSE(world.reset_path(id));
  EXPECT_FALSE(world.stop(id));
  EXPECT_FALSE(world.resume(id));
  EXPECT_FALSE(world.warp(id, {5, 0, 0}));
  EXPECT_FALSE(world.set_speed(id, 1));
  EXPECT_FALSE(world.set_params(id, {}));
  EXPECT_FALSE(world.remove_agent(id));
  EXPECT_FALSE(world.params(id));
  EXPECT_FALSE(world.is_stopped(id));
  EXPECT_FALSE(world.position(id));
  EXPECT_FALSE(world.velocity(id));
  EXPECT_FALSE(world.desired_velocity(id));
  EXPECT_FALSE(world.destination(id));
  EXPECT_FALSE(world.remaining_distance(id));
  EXPECT_FALSE(world.has_path(id));
  EXPECT_FALSE(world.path_pending(id));
  EXPECT_FALSE(world.path_partial(id));
  EXPECT_FALSE(world.reached(id));
}

TEST(AgentIds, StaleAndForgedIdsAreRefused) {
  NavigationWorld world;
  navtest::build_walled_floor(world);
  const auto first = world.add_agent({-5, 0, 0}, {});
  const auto other = world.add_agent({-5, 0, 5}, {});
  ASSERT_TRUE(first && other);
  ASSERT_TRUE(world.remove_agent(*first));
  expect_refused(world, *first);

  // The freed slot is reused under a new generation; the old id still refers to nothing.
  const auto second = world.add_agent({-5, 0, -5}, {});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->slot, first->slot);
  EXPECT_NE(second->generation, first->generation);
  expect_refused(world, *first);
  EXPECT_TRUE(world.contains(*second));
  EXPECT_TRUE(world.set_destination(*second, {-5, 0, 5}));

  expect_refused(world, NavAgentId{});
  expect_refused(world, NavAgentId{100000, other->generation});
  expect_refused(world, NavAgentId{other->slot, other->generation + 1});
  EXPECT_TRUE(world.contains(*other));
  EXPECT_EQ(world.agent_count(), 2);
}

TEST(AgentIds, NoMeshRefusesEveryId) {
  NavigationWorld world;
  expect_refused(world, NavAgentId{0, 1});
}

}  // namespace
