// Agent control: speed, stop and resume, warp, unreachable destinations, frames of no time.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "nav_test_scene.h"

namespace {

using eng::NavAgentId;
using eng::NavAgentParams;
using eng::NavigationWorld;
using eng::Vec3;
using navtest::flat_distance;
using navtest::kFrame;
using navtest::run_frames;

// Drives a NavigationWorld by hand over a freshly built walled floor: a test adds agents, gives
// them orders, advances time through run_frames() or update(), and reads the state back. Since
// time moves in no other way, a check made right after an order sees its immediate effect, and one
// made after some frames sees the motion. The getters return optionals, which the tests
// dereference directly because the ids are known to be live.
class AgentControl : public testing::Test {
 protected:
  void SetUp() override { navtest::build_walled_floor(world); }
  NavAgentId add(Vec3 at, NavAgentParams params = {}) {
    const auto id = world.add_agent(at, params);
    EXPECT_TRUE(id);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed add is recorded
    // and a default id returned, which the world refuses in later calls.
    return id.value_or(NavAgentId{});
  }
  NavigationWorld world;
};

TEST_F(AgentControl, SpeedLimitsTheDistancePerSecond) {
  NavAgentParams params;
  params.speed = 2;
  const NavAgentId id = add({-10, 0, -15}, params);
  // The way is 30 units long and the two walks below cover about 14, so braking near the goal does
  // not disturb the distances.
  ASSERT_TRUE(world.set_destination(id, {-10, 0, 15}));
  Vec3 last = *world.position(id);
  // Walks for the given time, checks each frame against the speed limit and returns the distance
  // from start to end. last lives outside, so the second walk continues from the first one's final
  // frame.
  const auto walk = [&](float seconds, float speed) {
    const Vec3 start = *world.position(id);
    run_frames(world, seconds, [&] {
      const Vec3 now = *world.position(id);
      // The extra 0.1 % allows for rounding.
      EXPECT_LE(glm::distance(now, last), speed * kFrame * 1.001f);
      EXPECT_LE(glm::length(*world.velocity(id)), speed * 1.001f);
      last = now;
    });
    return glm::distance(*world.position(id), start);
  };
  // Speeding up from rest at the acceleration costs speed² / (2 · acceleration) of distance.
  EXPECT_NEAR(walk(3, 2), 3 * 2 - 2 * 2 / (2 * params.acceleration), 0.05f);
  ASSERT_TRUE(world.set_speed(id, 4));
  EXPECT_EQ(world.params(id)->speed, 4);
  // Going from 2 to 4 takes 2 / a seconds at acceleration a, at an average of 1 below the new
  // speed. That costs 2 / a units, the same as (4 - 2)² / (2a).
  EXPECT_NEAR(walk(2, 4), 2 * 4 - (4 - 2) * (4 - 2) / (2 * params.acceleration), 0.05f);
  // A refused speed has to leave the old one in force, hence the check for 4 afterwards.
  EXPECT_FALSE(world.set_speed(id, -1));
  EXPECT_FALSE(world.set_speed(id, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(world.params(id)->speed, 4);
}

TEST_F(AgentControl, DesiredVelocityPointsAlongThePath) {
  const NavAgentId id = add({-10, 0, -15});
  ASSERT_TRUE(world.set_destination(id, {-10, 0, 15}));
  // Exactly one frame from rest: the last check expects the velocity to be one frame's worth of
  // acceleration, which a second frame would exceed.
  world.update(kFrame);
  const Vec3 desired = *world.desired_velocity(id);
  EXPECT_NEAR(desired.z, world.params(id)->speed, 0.01f);
  EXPECT_NEAR(desired.x, 0, 0.01f);
  // The actual velocity lags behind by the acceleration.
  EXPECT_NEAR(glm::length(*world.velocity(id)), world.params(id)->acceleration * kFrame, 1e-3f);
}

TEST_F(AgentControl, StopBrakesAndKeepsThePathResumeWalksOn) {
  const NavAgentId id = add({-10, 0, -15});
  const Vec3 goal{-10, 0, 15};
  ASSERT_TRUE(world.set_destination(id, goal));
  run_frames(world, 2);
  ASSERT_TRUE(world.stop(id));
  EXPECT_TRUE(*world.is_stopped(id));
  const NavAgentParams p = *world.params(id);
  // Braking from full speed takes speed / acceleration seconds.
  run_frames(world, p.speed / p.acceleration + 0.05f);
  EXPECT_LT(glm::length(*world.velocity(id)), 1e-3f);
  const Vec3 held = *world.position(id);
  run_frames(world, 1);
  EXPECT_LT(glm::distance(*world.position(id), held), 1e-3f);
  // Being stopped is separate from having arrived: the path stays, reached() stays false, and
  // resume() needs no new destination.
  EXPECT_TRUE(*world.has_path(id));
  EXPECT_FALSE(*world.reached(id));

  ASSERT_TRUE(world.resume(id));
  EXPECT_FALSE(*world.is_stopped(id));
  run_frames(world, 10);
  EXPECT_TRUE(*world.reached(id));
  EXPECT_LT(flat_distance(*world.position(id), goal), 0.05f);
}

TEST_F(AgentControl, ResetPathBrakesToAStand) {
  const NavAgentId id = add({-10, 0, -15});
  ASSERT_TRUE(world.set_destination(id, {-10, 0, 15}));
  run_frames(world, 2);
  ASSERT_TRUE(world.reset_path(id));
  // The path, the destination and the remaining distance go at once, while the speed still needs
  // time to fall, so it is checked a second later.
  EXPECT_FALSE(*world.has_path(id));
  EXPECT_FALSE(world.destination(id));
  EXPECT_EQ(*world.remaining_distance(id), 0);
  run_frames(world, 1);
  EXPECT_LT(glm::length(*world.velocity(id)), 1e-3f);
}

TEST_F(AgentControl, WarpMovesAtOnceToTheMeshAndDropsTheDestination) {
  const NavAgentId id = add({-10, 0, -15});
  ASSERT_TRUE(world.set_destination(id, {-10, 0, 15}));
  run_frames(world, 1);
  ASSERT_TRUE(world.warp(id, {12, 1, 7}));  // a unit above the floor: snapped down
  EXPECT_LT(glm::distance(*world.position(id), Vec3{12, 0, 7}), 0.15f);
  // A warp clears the velocity outright instead of braking, hence the exact 0.
  EXPECT_EQ(glm::length(*world.velocity(id)), 0);
  EXPECT_FALSE(*world.has_path(id));
  // One more second shows that the old destination no longer pulls the agent away.
  run_frames(world, 1);
  EXPECT_LT(glm::distance(*world.position(id), Vec3{12, 0, 7}), 0.15f);

  // Off the mesh: refused, the agent stays.
  EXPECT_FALSE(world.warp(id, {100, 0, 100}));
  EXPECT_LT(glm::distance(*world.position(id), Vec3{12, 0, 7}), 0.15f);

  // From the island a path leads nowhere but its own shore.
  ASSERT_TRUE(world.warp(id, navtest::kIslandCentre));
  ASSERT_TRUE(world.set_destination(id, {0, 0, 15}));
  EXPECT_TRUE(*world.path_partial(id));
  // destination() gives the point the path really ends at, here the island's near shore, and not
  // the (0, 0, 15) asked for.
  EXPECT_NEAR(world.destination(id)->x, 25.5f, 0.3f);
}

// A destination that no path reaches gives the partial path ending closest to it: the agent walks
// to the near edge of its own floor and stops there.
TEST_F(AgentControl, UnreachableDestinationGivesThePartialPathToTheClosestPoint) {
  const NavAgentId id = add({10, 0, 0});
  ASSERT_TRUE(world.set_destination(id, navtest::kIslandCentre));
  EXPECT_TRUE(*world.path_partial(id));
  EXPECT_TRUE(*world.has_path(id));
  const Vec3 end = *world.destination(id);
  // The mesh ends about half a unit inside the floor's edge, so the path stops there.
  EXPECT_NEAR(end.x, navtest::kFloorHalf - 0.5f, 0.3f);
  EXPECT_NEAR(end.z, 0, 0.3f);
  // Start and end both lie at z = 0 with nothing between them, so the path is a straight line and
  // its length is the difference in x.
  EXPECT_NEAR(*world.remaining_distance(id), end.x - 10, 0.3f);
  run_frames(world, 6);
  EXPECT_TRUE(*world.reached(id));
  EXPECT_LT(flat_distance(*world.position(id), end), 0.05f);

  // Nothing of the mesh near the point at all: refused.
  EXPECT_FALSE(world.set_destination(id, {100, 0, 100}));
  EXPECT_FALSE(world.set_destination(id, {std::numeric_limits<float>::quiet_NaN(), 0, 0}));
}

TEST_F(AgentControl, FramesOfNoTimeMoveNothing) {
  // Two agents on one spot would be pushed apart by any crowd step.
  const NavAgentId a = add({-10, 0, -15});
  const NavAgentId b = add({-10, 0, -15});
  ASSERT_TRUE(world.set_destination(a, {-10, 0, 15}));
  ASSERT_TRUE(world.set_destination(b, {-12, 0, 15}));
  // Gets both agents moving first, so that a step taken by mistake would change the positions
  // compared below.
  run_frames(world, 0.5f);
  const Vec3 pa = *world.position(a), pb = *world.position(b);
  const Vec3 va = *world.velocity(a);
  // Zero, negative, NaN and infinite times all have to be ignored. The comparisons are exact
  // because no step may run at all.
  for (float dt : {0.0f, -kFrame, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    world.update(dt);
    EXPECT_EQ(*world.position(a), pa) << dt;
    EXPECT_EQ(*world.position(b), pb) << dt;
    EXPECT_EQ(*world.velocity(a), va) << dt;
  }
}

TEST_F(AgentControl, ALongFrameIsWalkedInSteps) {
  // A third of a second at a time scale of 3: the agent still brakes where it should.
  const NavAgentId id = add({-10, 0, -15});
  const Vec3 goal{-10, 0, 0};
  ASSERT_TRUE(world.set_destination(id, goal));
  // Covering 15 units in 12 updates needs more than 1.25 units a second, so taking a whole second
  // as one step would overshoot the 0.05 tolerance by far.
  for (int i = 0; i < 12; ++i) world.update(1.0f);
  EXPECT_TRUE(*world.reached(id));
  EXPECT_LT(flat_distance(*world.position(id), goal), 0.05f);
}

TEST_F(AgentControl, AddAgentRefusesBadParametersAndPlacesOffTheMesh) {
  struct Bad {
    const char* name;
    // Each case spoils one field of otherwise default parameters, so the error can be pinned to
    // that field. Lambdas without captures convert to this pointer type.
    void (*change)(NavAgentParams&);
    const char* error_fragment;
  };
  const Bad cases[] = {
      {"zero radius", [](NavAgentParams& p) { p.radius = 0; }, "agent radius 0"},
      {"radius above the crowd's", [](NavAgentParams& p) { p.radius = 3; }, "agent radius 3"},
      {"negative speed", [](NavAgentParams& p) { p.speed = -1; }, "agent speed -1"},
      {"acceleration not a number",
       [](NavAgentParams& p) { p.acceleration = std::numeric_limits<float>::quiet_NaN(); }, "acceleration"},
      {"negative stopping distance", [](NavAgentParams& p) { p.stopping_distance = -0.5f; }, "stopping distance"},
  };
  for (const Bad& c : cases) {
    NavAgentParams params;
    c.change(params);
    std::string error;
    EXPECT_FALSE(world.add_agent({0, 0, 5}, params, &error)) << c.name;
    EXPECT_NE(error.find(c.error_fragment), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(world.add_agent({100, 0, 100}, {}, &error));
  EXPECT_EQ(error, "no navigation mesh near (100, 0, 100)");
  // None of the refused adds may leave an agent behind or use up a slot.
  EXPECT_EQ(world.agent_count(), 0);

  // Placed on the mesh point nearest the position asked for.
  const NavAgentId id = add({-5, 1.5f, 3});
  EXPECT_LT(glm::distance(*world.position(id), Vec3{-5, 0, 3}), 0.15f);
  EXPECT_TRUE(*world.reached(id));  // nowhere to go
  EXPECT_EQ(*world.remaining_distance(id), 0);
}

TEST(AgentCrowd, AFullCrowdRefusesAnotherAgent) {
  NavigationWorld world;
  eng::NavBuildSettings settings;
  settings.max_agents = 2;
  navtest::build_walled_floor(world, settings);
  ASSERT_TRUE(world.add_agent({-5, 0, 0}, {}));
  ASSERT_TRUE(world.add_agent({5, 0, 0}, {}));
  std::string error;
  // The message shows that the count is what refuses this agent, not its position.
  EXPECT_FALSE(world.add_agent({5, 0, 5}, {}, &error));
  EXPECT_EQ(error, "all 2 agents are in use");
}

}  // namespace
