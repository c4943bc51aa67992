// Building the navigation mesh: good geometry, bad input and settings, rebuilds.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "nav_test_scene.h"

namespace {

using eng::NavBuildSettings;
using eng::NavigationWorld;
using eng::Vec3;
using navtest::TriangleSoup;

TEST(NavMeshBuild, MissionSizedSceneBuildsAsOneMesh) {
  // 200 × 200 units with a grid of crates: the size of a mission scene.
  TriangleSoup soup;
  soup.add_floor(-100, -100, 100, 100);
  // Ten positions each way make 100 crates, 2 units wide and high, with 18 units between
  // neighbours.
  for (int x = -90; x <= 90; x += 20)
    for (int z = -90; z <= 90; z += 20) soup.add_box({x - 1.0f, 0, z - 1.0f}, {x + 1.0f, 2, z + 1.0f});
  NavigationWorld world;
  std::string error;
  ASSERT_TRUE(world.build(soup.vertices, soup.indices, {}, error)) << error;
  // Corner to corner, between the crates.
  const auto id = world.add_agent({-95, 0, -95}, {});
  ASSERT_TRUE(id);
  ASSERT_TRUE(world.set_destination(*id, {95, 0, 95}));
  // A partial path would mean that the search stopped short of the far corner.
  EXPECT_FALSE(*world.path_partial(*id));
  // Ten crates stand on the diagonal itself. Passing them shifts the path about two units
  // sideways, which adds less than one unit to √2 × 190 ≈ 268.7.
  EXPECT_NEAR(*world.remaining_distance(*id), std::sqrt(2.0f) * 190, 2.0f);
  // A crate's top is more than a step up: not reachable, so it is left out or cut off.
  ASSERT_TRUE(world.set_destination(*id, {10, 2, 10}));
  // The call succeeds even so, but the destination that is kept lies away from the requested point
  // on the crate's top.
  EXPECT_GT(glm::distance(*world.destination(*id), Vec3{10, 2, 10}), 1.0f);
}

TEST(NavMeshBuild, WindingDoesNotMatter) {
  TriangleSoup up, down;
  up.add_quad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
  // The same square with its corners in the opposite order, so its normal points down where the
  // other's points up.
  down.add_quad({5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {-5, 0, -5});
  for (const TriangleSoup* soup : {&up, &down}) {
    NavigationWorld world;
    std::string error;
    ASSERT_TRUE(world.build(soup->vertices, soup->indices, {}, error)) << error;
    EXPECT_TRUE(world.sample_position({0, 0, 0}, 0.1f));
  }
}

struct BadBuild {
  const char* name;
  TriangleSoup soup;
  NavBuildSettings settings;
  // Only a part of the message is compared, which leaves the rest of the wording free.
  const char* error_fragment;
};

TriangleSoup floor_quad() {
  TriangleSoup soup;
  soup.add_floor(-5, -5, 5, 5);
  return soup;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture; the radius case
// therefore fetches its own NaN instead of using the local one.
NavBuildSettings with(void (*change)(NavBuildSettings&)) {
  NavBuildSettings s;
  change(s);
  return s;
}

std::vector<BadBuild> bad_builds() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<BadBuild> cases;
  cases.push_back({"NoTriangles", TriangleSoup{}, {}, "no triangles"});
  TriangleSoup ragged = floor_quad();
  // Five indices remain: one triangle and two left over.
  ragged.indices.pop_back();
  cases.push_back({"PartTriangle", ragged, {}, "whole triangles"});
  TriangleSoup outside = floor_quad();
  // The floor has vertices 0 to 3. The message must name both the bad index and its place in the
  // list.
  outside.indices[4] = 99;
  cases.push_back({"IndexOutside", outside, {}, "index 99 (at 4) is outside 4 vertices"});
  TriangleSoup not_finite = floor_quad();
  not_finite.vertices[2].y = nan;
  cases.push_back({"VertexNotFinite", not_finite, {}, "vertex 2 is not finite"});
  TriangleSoup wall;
  // The quad stands upright in the plane z = 0, so the input is valid but nothing in it can be
  // walked on.
  wall.add_quad({0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0});
  cases.push_back({"OnlyAWall", wall, {}, "no walkable surface"});
  TriangleSoup steep;
  // A rise of 5 over a run of 4: atan(5 / 4) ≈ 51.3 degrees, over the default slope limit.
  steep.add_quad({0, 0, 0}, {0, 0, 4}, {4, 5, 4}, {4, 5, 0});  // about 51 degrees
  cases.push_back({"TooSteep", steep, {}, "no walkable surface"});
  cases.push_back({"ZeroCellSize", floor_quad(), with([](NavBuildSettings& s) { s.cell_size = 0; }), "cell size"});
  cases.push_back({"SlopeOf90", floor_quad(), with([](NavBuildSettings& s) { s.max_slope = 90; }), "max slope"});
  cases.push_back({"RadiusNotFinite", floor_quad(), with([](NavBuildSettings& s) { s.agent_radius = std::numeric_limits<float>::quiet_NaN(); }), "agent radius"});
  cases.push_back({"NoAgents", floor_quad(), with([](NavBuildSettings& s) { s.max_agents = 0; }), "max agents"});
  // The 10 × 10 floor would need 10,000 × 10,000 cells, 100 million in all.
  cases.push_back({"TooManyCells", floor_quad(), with([](NavBuildSettings& s) { s.cell_size = 0.001f; }), "cells"});
  return cases;
}

class NavMeshBadBuild : public testing::TestWithParam<BadBuild> {};

TEST_P(NavMeshBadBuild, FailsWithAReasonAndKeepsTheMeshAndAgents) {
  NavigationWorld world;
  // A good mesh and an agent come first, so that the failed build has something it could damage.
  navtest::build_walled_floor(world);
  const auto id = world.add_agent({-5, 0, 0}, {});
  ASSERT_TRUE(id);

  std::string error;
  EXPECT_FALSE(world.build(GetParam().soup.vertices, GetParam().soup.indices, GetParam().settings, error));
  EXPECT_NE(error.find(GetParam().error_fragment), std::string::npos) << error;
  EXPECT_TRUE(world.contains(*id));
  EXPECT_TRUE(world.set_destination(*id, {5, 0, 0}));
  // The direct way is 10; round the wall's end at z = 10 it is at least 2 × √(5² + 10²) ≈ 22.4. A
  // lost wall would show here.
  EXPECT_GT(*world.remaining_distance(*id), 20.0f);  // still round the old wall
}

INSTANTIATE_TEST_SUITE_P(Cases, NavMeshBadBuild, testing::ValuesIn(bad_builds()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshBuild, FailedFirstBuildLeavesNoMesh) {
  NavigationWorld world;
  std::string error;
  EXPECT_FALSE(world.build({}, {}, {}, error));
  EXPECT_FALSE(world.has_mesh());
  EXPECT_FALSE(world.sample_position({0, 0, 0}, 10));
  std::string why;
  // The reason is optional: other calls leave the last argument out.
  EXPECT_FALSE(world.add_agent({0, 0, 0}, {}, &why));
  EXPECT_EQ(why, "there is no navigation mesh");
  world.update(1);  // harmless without a mesh
}

TEST(NavMeshBuild, RebuildRemovesEveryAgent) {
  NavigationWorld world;
  navtest::build_walled_floor(world);
  const auto a = world.add_agent({-5, 0, 0}, {});
  const auto b = world.add_agent({5, 0, 0}, {});
  ASSERT_TRUE(a && b);
  // Even a rebuild from identical geometry drops the agents, so callers must add them again.
  navtest::build_walled_floor(world);
  EXPECT_FALSE(world.contains(*a));
  EXPECT_FALSE(world.contains(*b));
  EXPECT_EQ(world.agent_count(), 0);
  const auto c = world.add_agent({-5, 0, 0}, {});
  ASSERT_TRUE(c);
  // Ids are not handed out again after a rebuild. An old id kept by a caller thus finds nothing,
  // rather than someone else's agent.
  EXPECT_NE(*c, *a);
  EXPECT_FALSE(world.position(*a));
}

}  // namespace
