// Nearest-point sampling on the navigation mesh.
#include <limits>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "nav_test_scene.h"

namespace {

using eng::NavigationWorld;
using eng::Vec3;

struct SampleCase {
  const char* name;
  Vec3 point;
  // Zero or more, infinity included; a negative or NaN distance finds nothing.
  float max_distance;
  std::optional<Vec3> expected;  // none: nothing within the distance
};

// All cases share one world, built once for the suite. That works because sampling changes nothing
// in it; a test that added agents would affect the others.
class SamplePosition : public testing::TestWithParam<SampleCase> {
 protected:
  static void SetUpTestSuite() {
    world = std::make_unique<NavigationWorld>();
    navtest::build_walled_floor(*world);
  }
  // Frees the world while the suite ends rather than at static destruction.
  static void TearDownTestSuite() { world.reset(); }
  static inline std::unique_ptr<NavigationWorld> world;
};

TEST_P(SamplePosition, FindsTheNearestMeshPointWithinTheDistance) {
  const SampleCase& c = GetParam();
  const auto hit = world->sample_position(c.point, c.max_distance);
  // Checks hit against no hit first. After it both sides agree, so the early return below covers
  // the cases that expect nothing.
  ASSERT_EQ(hit.has_value(), c.expected.has_value());
  if (!hit) return;
  // Mesh heights are within a cell height of the floor; edges within a cell of the eroded border.
  EXPECT_NEAR(hit->position.x, c.expected->x, 0.26f);
  EXPECT_NEAR(hit->position.y, c.expected->y, 0.15f);
  EXPECT_NEAR(hit->position.z, c.expected->z, 0.26f);
  // The reported distance is the full 3D one, height included, from the asked point to the
  // returned point.
  EXPECT_NEAR(hit->distance, glm::distance(hit->position, c.point), 1e-4f);
  EXPECT_LE(hit->distance, c.max_distance);
}

// In the cases below, a point 1.5 above the floor is found within 2 but not within 1. From x =
// -0.2 inside the wall, the border at -1 is 0.8 away and the one at 1 is 1.2 away, so the west
// side wins.
const float kNan = std::numeric_limits<float>::quiet_NaN();

// The wall's walkable border is 0.5 from its faces, x = ±1; the floor's is at ±19.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SamplePosition,
    testing::Values(SampleCase{"OnTheFloor", {3, 0, 4}, 0.5f, Vec3{3, 0, 4}},
                    SampleCase{"AboveTheFloor", {3, 1.5f, 4}, 2, Vec3{3, 0, 4}},
                    SampleCase{"TooFarAbove", {3, 1.5f, 4}, 1, std::nullopt},
                    SampleCase{"InsideTheWall", {-0.2f, 0, 5}, 2, Vec3{-1, 0, 5}},
                    SampleCase{"BeyondTheFloorEdge", {21, 0, 0}, 2, Vec3{19.5f, 0, 0}},
                    SampleCase{"FarFromEverything", {100, 0, 100}, 5, std::nullopt},
                    SampleCase{"OnTheIsland", navtest::kIslandCentre, 0.5f, navtest::kIslandCentre},
                    SampleCase{"NegativeDistance", {3, 0, 4}, -1, std::nullopt},
                    SampleCase{"PointNotANumber", {kNan, 0, 0}, 5, std::nullopt},
                    SampleCase{"DistanceNotANumber", {3, 0, 4}, kNan, std::nullopt},
                    SampleCase{"UnboundedDistance", {10, 50, 10}, std::numeric_limits<float>::infinity(),
                               Vec3{10, 0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
