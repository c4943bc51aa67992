// Agents walking paths: round an obstacle, braking at the stopping distance, speed limits.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "nav_test_scene.h"

namespace {

using eng::NavAgentParams;
using eng::NavigationWorld;
using eng::Vec3;
using navtest::flat_distance;
using navtest::kFrame;
using navtest::run_frames;

struct WalkCase {
  const char* name;
  float stopping_distance;
  bool auto_braking;
  bool destination_every_frame;  // as a behaviour that re-aims every frame does
};

class WalkRoundWall : public testing::TestWithParam<WalkCase> {};

TEST_P(WalkRoundWall, GoesRoundTheWallAndStopsAtTheStoppingDistance) {
  const WalkCase& c = GetParam();
  NavigationWorld world;
  navtest::build_walled_floor(world);
  NavAgentParams params;
  params.stopping_distance = c.stopping_distance;
  params.auto_braking = c.auto_braking;
  const Vec3 goal{5, 0, 0};
  const auto id = world.add_agent({-5, 0, 0}, params);
  ASSERT_TRUE(id);
  ASSERT_TRUE(world.set_destination(*id, goal));
  EXPECT_FALSE(*world.path_pending(*id));
  EXPECT_FALSE(*world.path_partial(*id));
  EXPECT_FALSE(*world.reached(*id));

  // Round either end of the wall: at least twice the distance from the start to a wall end.
  float remaining = *world.remaining_distance(*id);
  EXPECT_GT(remaining, 2 * std::hypot(5.0f, navtest::kWallHalfLength));
  EXPECT_LT(remaining, 30.0f);

  const float path_length = remaining;
  float elapsed = 0;
  float arrival_time = -1;
  float max_speed = 0;
  float speed_just_before_stop = -1;  // while 0.1 to 0.3 short of the stopping distance
  run_frames(world, 15, [&] {
    if (c.destination_every_frame) {
      ASSERT_TRUE(world.set_destination(*id, goal));
    }
    elapsed += kFrame;
    if (arrival_time < 0 && *world.reached(*id)) arrival_time = elapsed;
    const Vec3 p = *world.position(*id);
    ASSERT_FALSE(std::abs(p.x) < navtest::kWallHalfWidth + 0.4f && std::abs(p.z) < navtest::kWallHalfLength)
        << "inside the wall at " << p.x << ", " << p.z;
    const float now = *world.remaining_distance(*id);
    if (!*world.reached(*id)) {
      EXPECT_LE(now, remaining + 1e-3f);
    }
    remaining = now;
    if (!*world.reached(*id) && now > c.stopping_distance + 0.1f && now < c.stopping_distance + 0.3f)
      speed_just_before_stop = glm::length(*world.velocity(*id));
    max_speed = std::max(max_speed, glm::length(*world.velocity(*id)));
  });

  EXPECT_TRUE(*world.reached(*id));
  // Walking the path at speed, plus speeding up and braking at the acceleration (v / a in all).
  EXPECT_LT(arrival_time, (path_length - c.stopping_distance) / params.speed + params.speed / params.acceleration + 0.3f);
  ASSERT_GE(speed_just_before_stop, 0);
  if (c.auto_braking) {
    EXPECT_LT(speed_just_before_stop, 0.7f * params.speed);
  } else {
    EXPECT_GT(speed_just_before_stop, 0.95f * params.speed);
  }
  EXPECT_LE(max_speed, params.speed * 1.001f);
  EXPECT_GT(max_speed, params.speed * 0.95f);
  const float stopped_at = flat_distance(*world.position(*id), goal);
  if (c.auto_braking) {
    EXPECT_LE(stopped_at, std::max(c.stopping_distance, 0.01f) + 0.02f);
    EXPECT_GE(stopped_at, c.stopping_distance - 0.05f);
  } else {
    // Braking only once there carries it past the point by at most speed² / (2 · acceleration).
    EXPECT_LE(stopped_at, c.stopping_distance + params.speed * params.speed / (2 * params.acceleration) + 0.05f);
  }

  // At rest: it neither creeps nor turns back.
  const Vec3 rest = *world.position(*id);
  run_frames(world, 3, [&] {
    if (c.destination_every_frame) {
      ASSERT_TRUE(world.set_destination(*id, goal));
    }
  });
  EXPECT_LT(glm::distance(*world.position(*id), rest), 0.01f);
  EXPECT_LT(glm::length(*world.velocity(*id)), 0.01f);
  EXPECT_TRUE(*world.reached(*id));
  EXPECT_TRUE(*world.has_path(*id));
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkRoundWall,
                         testing::Values(WalkCase{"ToThePoint", 0, true, false},
                                         WalkCase{"StoppingDistance", 1.5f, true, false},
                                         WalkCase{"ReAimedEveryFrame", 1.5f, true, true},
                                         WalkCase{"NoBrakingReAimed", 0, false, true},
                                         WalkCase{"NoBrakingShort", 2.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(AgentCrowdWalk, AgentsWalkingHeadOnPassEachOtherAndArrive) {
  NavigationWorld world;
  navtest::build_walled_floor(world);
  const Vec3 south{-10, 0, -10}, north{-10, 0, 10};
  const auto a = world.add_agent(south, {});
  const auto b = world.add_agent(north, {});
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(world.set_destination(*a, north));
  ASSERT_TRUE(world.set_destination(*b, south));
  float closest = 100;
  run_frames(world, 12, [&] { closest = std::min(closest, flat_distance(*world.position(*a), *world.position(*b))); });
  EXPECT_GT(closest, 0.8f);  // they stepped aside rather than walking through each other
  EXPECT_TRUE(*world.reached(*a));
  EXPECT_TRUE(*world.reached(*b));
  EXPECT_LT(flat_distance(*world.position(*a), north), 0.05f);
  EXPECT_LT(flat_distance(*world.position(*b), south), 0.05f);
}

}  // namespace
