// Navigation in a loaded scene: the mesh built from the scene's NavMeshGeometry, agents walking
// their objects over it in the animation phase, and sampling through the NavMesh facade.
#include <cmath>

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "platform/internal/navigation/navigation_service.h"
#include "platform/internal/world.h"
#include "platform/navigation.h"
#include "platform/transform.h"

namespace eng::test {
namespace {

// A 40 × 40 floor with a wall across its middle from z = -8 to 8, and an agent west of the wall.
constexpr const char* kWalledScene = R"({"scene": "walled", "objects": [
  {"id": "walker", "position": [-6, 0, 0],
   "components": [{"type": "NavMeshAgent", "fields": {"stopping_distance": 0.5, "speed": 4}}]},
  {"id": "floor", "position": [0, -0.1, 0],
   "components": [{"type": "NavMeshGeometry", "fields": {"size": [40, 0.2, 40]}}]},
  {"id": "wall", "position": [0, 1, 0], "scale": [1, 2, 16], "components": [{"type": "NavMeshGeometry"}]}
]})";

// Distance on the ground plane: height is left out, so an object standing slightly above or below
// the goal still counts as there.
float flat_distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Loads the walled scene before each test and keeps a pointer to its agent. The pointer belongs to
// the loaded scene, so a test that loads another scene has to look the agent up again. A failed
// assertion in SetUp() keeps the test body from running.
struct NavAgentTest : EngineTest {
  void SetUp() override {
    ASSERT_TRUE(engine.load_scene_text(kWalledScene));
    walker = engine.find("walker")->get_component<NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
  }
  // Thirty frames make one second of game time at a time scale of 1.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.run_frame(1.0 / 30);
  }
  NavMeshAgent* walker = nullptr;
};

TEST_F(NavAgentTest, WalksRoundTheWallAndStopsWithinTheStoppingDistance) {
  const Vec3 goal{6, 0, 0};
  ASSERT_TRUE(walker->set_destination(goal));
  // No frame has run yet: the path is ready when set_destination() returns.
  EXPECT_TRUE(walker->has_path());
  EXPECT_FALSE(walker->path_pending());
  // The way round an end of the wall is far longer than the straight line through it.
  EXPECT_GT(walker->remaining_distance(), 2 * std::hypot(6.0f, 8.0f));

  // The walk starts and ends near z = 0, so only the widest point on the way tells which route was
  // taken.
  float max_abs_z = 0;
  // Twenty seconds at speed 4 would cover 80 units, ample for a route of a little over 20.
  for (int i = 0; i < 30 * 20; ++i) {
    engine.run_frame(1.0 / 30);
    max_abs_z = std::max(max_abs_z, std::abs(walker->transform().position().z));
  }
  const Vec3 at = walker->transform().position();
  EXPECT_LE(flat_distance(at, goal), 0.5f + 0.05f);
  EXPECT_GT(max_abs_z, 8.0f);  // went round an end, not through the wall
  EXPECT_LT(magnitude(walker->velocity()), 0.01f);
  // It faces the way it last walked: towards +X, the goal side, more or less.
  EXPECT_GT(walker->transform().forward().x, 0.0f);
  // The count of 1 shows that 600 frames of walking did not build the mesh again.
  EXPECT_EQ(current_world().service<NavigationService>().builds(), 1);
}

TEST_F(NavAgentTest, TimeScaleZeroFreezesAgents) {
  ASSERT_TRUE(walker->set_destination({6, 0, 0}));
  run(10);
  // Frames still run at a scale of 0, but no game time passes, so position and facing have to stay
  // exactly equal.
  Time::set_time_scale(0);
  const Vec3 before = walker->transform().position();
  const Quat facing = walker->transform().rotation();
  run(30);
  EXPECT_EQ(walker->transform().position(), before);
  EXPECT_EQ(walker->transform().rotation(), facing);
  // The scale is set through a static call and not on the agent, so it has to be put back before
  // the walk can go on.
  Time::set_time_scale(1);
  run(5);
  EXPECT_NE(walker->transform().position(), before);
}

TEST_F(NavAgentTest, ADisabledAgentStandsAndWalksOnWhenEnabled) {
  ASSERT_TRUE(walker->set_destination({6, 0, 0}));
  run(10);
  walker->set_enabled(false);
  // Disabling takes the agent off the mesh at once, without a frame, and new destinations are
  // refused until it is enabled again.
  EXPECT_FALSE(walker->is_on_nav_mesh());
  EXPECT_FALSE(walker->set_destination({6, 0, 0}));
  const Vec3 before = walker->transform().position();
  run(30);
  EXPECT_EQ(walker->transform().position(), before);

  walker->set_enabled(true);
  EXPECT_TRUE(walker->is_on_nav_mesh());
  // The destination is given anew after enabling; the test does not rely on the earlier one
  // surviving.
  ASSERT_TRUE(walker->set_destination({6, 0, 0}));
  run(5);
  EXPECT_GT(flat_distance(walker->transform().position(), before), 0.1f);
}

TEST_F(NavAgentTest, StopWarpAndResetPath) {
  ASSERT_TRUE(walker->set_destination({6, 0, 0}));
  run(10);
  walker->set_is_stopped(true);
  // Stopping brakes rather than halts, so the resting place is read a second later and then
  // compared over ten more frames.
  run(30);  // braked to a stand
  const Vec3 stood = walker->transform().position();
  run(10);
  EXPECT_LT(flat_distance(walker->transform().position(), stood), 1e-3f);
  EXPECT_TRUE(walker->has_path());
  walker->set_is_stopped(false);
  // No new destination is set: the agent walks on along the path it kept.
  run(5);
  EXPECT_GT(flat_distance(walker->transform().position(), stood), 0.1f);

  ASSERT_TRUE(walker->warp({-10, 0, 10}));
  // The object's transform follows the warp at once, before another frame runs.
  EXPECT_LT(flat_distance(walker->transform().position(), {-10, 0, 10}), 0.01f);
  EXPECT_FALSE(walker->has_path());
  ASSERT_TRUE(walker->set_destination({6, 0, 0}));
  walker->reset_path();
  EXPECT_FLOAT_EQ(walker->remaining_distance(), 0);
}

struct SampleCase {
  const char* name;
  Vec3 point;
  float max_distance;
  bool found;
};

// The floor reaches x = ±20 with its top at y = 0. So (3, 1, 5) is 1 above it and within 2, while
// x = 30 is 10 past the edge and out of reach. At x = 21 a distance of 5 is enough, and inside the
// wall the floor lies 1 below, beyond the 0.5 allowed.
TEST_F(NavAgentTest, SamplePositionOnAndOffTheMesh) {
  const SampleCase cases[] = {
      {"above the floor", {3, 1, 5}, 2, true},
      {"beyond the floor's edge", {30, 0, 0}, 2, false},
      {"beyond the edge, far enough asked", {21, 0, 0}, 5, true},
      {"inside the wall", {0, 1, 0}, 0.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = NavMesh::sample_position(c.point, c.max_distance);
    ASSERT_EQ(hit.has_value(), c.found);
    if (hit) {
      EXPECT_LE(hit->distance, c.max_distance);
      EXPECT_NEAR(hit->position.y, 0, 0.3f);
    }
  }
}

TEST_F(EngineTest, ANewSceneRebuildsTheMeshAndAnEmptyOneHasNone) {
  ASSERT_TRUE(engine.load_scene_text(kWalledScene));
  EXPECT_TRUE(NavMesh::sample_position({3, 0, 5}, 1));
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "bare", "objects": [{"id": "cam"}]})"));
  // The old mesh has to go with its scene, or this point would still be found.
  EXPECT_FALSE(NavMesh::sample_position({3, 0, 5}, 1));
  ASSERT_TRUE(engine.load_scene_text(kWalledScene));
  // Looked up again, because the objects of the first load were replaced.
  auto* walker = engine.find("walker")->get_component<NavMeshAgent>();
  EXPECT_TRUE(walker->set_destination({6, 0, 0}));
  // Three loads but two builds: the bare scene has no geometry and does not count.
  EXPECT_EQ(current_world().service<NavigationService>().builds(), 2);
}

TEST_F(EngineTest, BadMeshGeometryIsAnErrorLineAndLeftOut) {
  // The torn mesh has two vertices, so its index 5 points past the end. The load still succeeds,
  // the floor alone makes the mesh, and the log names the object and the index.
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "ragged", "objects": [
    {"id": "floor", "components": [{"type": "NavMeshGeometry", "fields": {"size": [20, 0.2, 20]}}]},
    {"id": "torn", "components": [{"type": "NavMeshGeometry",
       "fields": {"shape": 1, "vertices": [[0, 0, 0], [1, 0, 0]], "indices": [0, 1, 5]}}]}
  ]})"));
  EXPECT_TRUE(NavMesh::sample_position({3, 0, 5}, 1));
  EXPECT_TRUE(engine.log().contains("'torn' NavMeshGeometry: index 5 is not a vertex"));
}

}  // namespace
}  // namespace eng::test
