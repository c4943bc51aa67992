/*
 * Sends rays, sphere casts and overlap queries into small worlds and checks which colliders they
 * report and where. Queries are built with ray() and answered straight from the colliders' current
 * state, so no test here steps the world. raycast() gives the nearest hit or nothing, and
 * raycast_all() gives one hit per collider. The RaycastTest fixture supplies three boxes in a row,
 * told apart by owner, while the remaining tests build their own shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/physics_fixture.h"

namespace eng {
namespace {

using test::add_box;
using test::add_sphere;

// The default mask leaves out the ignore-raycast layer, so tests that need every collider pass
// kAllLayers.
RayQuery ray(Vec3 origin, Vec3 direction, uint32_t mask = kDefaultLayers, float max = std::numeric_limits<float>::infinity()) {
  RayQuery q;
  q.origin = origin;
  q.direction = direction;
  q.layer_mask = mask;
  q.max_distance = max;
  return q;
}

class RaycastTest : public ::testing::Test {
 protected:
  // Three unit boxes on the +Z line at 5, 10 and 15, on layers 0, 2 and 3.
  void SetUp() override {
    near_ = add_box(world_, {0, 0, 5}, {1, 1, 1}, 0, false, 11);
    // Lies between the other two, so a ray with the default mask has to pass through it to reach
    // the far box.
    ignored_ = add_box(world_, {0, 0, 10}, {1, 1, 1}, kIgnoreRaycastLayer, false, 12);
    far_ = add_box(world_, {0, 0, 15}, {1, 1, 1}, 3, false, 13);
  }
  PhysicsWorld world_;
  ColliderId near_, ignored_, far_;
};

TEST_F(RaycastTest, NearestHitReportsPointNormalDistanceAndOwner) {
  const auto hit = world_.raycast(ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near_);
  EXPECT_EQ(hit->owner, 11u);
  // The box is centred at z = 5 with half size 0.5, so its front face is at 4.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
}

TEST_F(RaycastTest, MasksSelectLayers) {
  struct Case {
    uint32_t mask;
    std::vector<uint64_t> owners;  // hits of raycast_all, sorted
  } cases[] = {
      {kAllLayers, {11, 12, 13}},
      {kDefaultLayers, {11, 13}},
      {layer_mask(3), {13}},
      {layer_mask(kIgnoreRaycastLayer), {12}},
      {layer_mask(7), {}},
  };
  for (const Case& c : cases) {
    std::vector<uint64_t> owners;
    for (const ColliderRayHit& h : world_.raycast_all(ray({0, 0, 0}, {0, 0, 1}, c.mask))) owners.push_back(h.owner);
    // Sorted because the order of raycast_all() is not part of what is checked here.
    std::sort(owners.begin(), owners.end());
    EXPECT_EQ(owners, c.owners) << "mask " << std::hex << c.mask;
    const auto nearest = world_.raycast(ray({0, 0, 0}, {0, 0, 1}, c.mask));
    EXPECT_EQ(nearest.has_value(), !c.owners.empty());
    if (nearest) {
      // Owners grow with distance along the line (11, 12, 13), so the smallest expected owner is
      // also the nearest box.
      EXPECT_EQ(nearest->owner, c.owners.front());
    }
  }
}

TEST_F(RaycastTest, MaxDistanceCutsTheRay) {
  // The front faces are at 4.5, 9.5 and 14.5. A limit of 4.4 ends just short of the first, and a
  // limit of 10 takes in the first two.
  EXPECT_FALSE(world_.raycast(ray({0, 0, 0}, {0, 0, 1}, kAllLayers, 4.4f)));
  EXPECT_EQ(world_.raycast_all(ray({0, 0, 0}, {0, 0, 1}, kAllLayers, 10)).size(), 2u);
}

TEST_F(RaycastTest, ZeroDirectionReportsNothing) {
  EXPECT_FALSE(world_.raycast(ray({0, 0, 0}, {0, 0, 0}, kAllLayers)));
  // This origin is inside the near box, so a zero direction must not turn into a point query that
  // reports the box around it.
  EXPECT_TRUE(world_.raycast_all(ray({0, 0, 5}, {0, 0, 0}, kAllLayers)).empty());
}

TEST_F(RaycastTest, RayStartingInsideAColliderSkipsIt) {
  const auto all = world_.raycast_all(ray({0, 0, 5}, {0, 0, 1}, kAllLayers));
  ASSERT_EQ(all.size(), 2u);
  for (const ColliderRayHit& h : all) EXPECT_NE(h.collider, near_);
  const auto nearest = world_.raycast(ray({0, 0, 5}, {0, 0, 1}, kAllLayers));
  ASSERT_TRUE(nearest);
  // The middle box is the next one met, and it counts here only because the mask takes in all
  // layers.
  EXPECT_EQ(nearest->collider, ignored_);
}

TEST(Raycast, RayStartingInsideSphereAndCapsuleSkipsThem) {
  PhysicsWorld world;
  add_sphere(world, {0, 0, 0}, 1);
  ColliderDesc capsule;
  capsule.shape = CapsuleShape{0.5f, 3, CapsuleAxis::X, {0, 0, 0}};
  capsule.pose.position = {0, 5, 0};
  world.add_collider(capsule);
  EXPECT_FALSE(world.raycast(ray({0.2f, 0.3f, 0}, {0, 0, 1}, kAllLayers)));
  // The capsule is 3 long with radius 0.5, so its end spheres are centred at x = 1 and -1. This
  // origin is 0.2 and 0.1 away from the centre at x = 1, about 0.22 in all, so it is inside the
  // rounded end.
  EXPECT_FALSE(world.raycast(ray({1.2f, 5.1f, 0}, {0, 0, 1}, kAllLayers)));  // inside the X capsule's end
  // The same capsule is hit from outside, which shows that the misses above come from the starting
  // point and not from a broken shape.
  EXPECT_TRUE(world.raycast(ray({0, 5, -3}, {0, 0, 1}, kAllLayers)));
}

// A closed mesh crossed by a ray has two faces on it; the collider still gives one hit, its nearest.
TEST(Raycast, OneHitPerColliderForAMesh) {
  PhysicsWorld world;
  ColliderDesc d;
  MeshShape mesh;
  // Two parallel quads at z = 2 and z = 4, both facing -Z (clockwise seen from -Z).
  mesh.vertices = {{-1, -1, 2}, {-1, 1, 2}, {1, 1, 2}, {1, -1, 2}, {-1, -1, 4}, {-1, 1, 4}, {1, 1, 4}, {1, -1, 4}};
  // Two triangles per quad; the second quad repeats the pattern with its indices raised by 4,
  // which keeps the same facing.
  mesh.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  d.shape = mesh;
  const ColliderId id = world.add_collider(d);
  // With x = 0.1 and y = 0.2 the ray stays off the diagonal x = y shared by the two triangles of a
  // quad, so it crosses one triangle in each quad.
  const auto all = world.raycast_all(ray({0.1f, 0.2f, 0}, {0, 0, 1}, kAllLayers));
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].collider, id);
  EXPECT_NEAR(all[0].distance, 2, 1e-3f);
  // Seen from behind, the faces are back faces and are not hit.
  EXPECT_FALSE(world.raycast(ray({0.1f, 0.2f, 6}, {0, 0, -1}, kAllLayers)));
}

TEST(Raycast, TriggersAreHitUnlessLeftOut) {
  PhysicsWorld world;
  add_box(world, {0, 0, 3}, {1, 1, 1}, 0, true);
  RayQuery q = ray({0, 0, 0}, {0, 0, 1});
  EXPECT_TRUE(world.raycast(q));
  q.hit_triggers = false;
  EXPECT_FALSE(world.raycast(q));
  EXPECT_TRUE(world.raycast_all(q).empty());
}

TEST(Raycast, MovedStaticColliderIsHitAtItsNewPlaceBeforeAnyStep) {
  PhysicsWorld world;
  const ColliderId id = add_box(world, {0, 0, 5}, {1, 1, 1});
  Pose p;
  p.position = {10, 0, 5};
  world.set_pose(id, p);
  EXPECT_FALSE(world.raycast(ray({0, 0, 0}, {0, 0, 1})));
  const auto hit = world.raycast(ray({10, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, id);
  // A new scale applies at once too.
  p.scale = {1, 1, 4};
  world.set_pose(id, p);
  ASSERT_TRUE((world.raycast(ray({10, 0, 0}, {0, 0, 1}))));
  // Scaled by 4 along z the box is 2 deep on each side of z = 5, so its front face moves from 4.5
  // to 3.
  EXPECT_NEAR(world.raycast(ray({10, 0, 0}, {0, 0, 1}))->distance, 3, 1e-3f);
}

TEST(Raycast, RemovedAndDisabledCollidersAreNotHitAndStaleIdsFault) {
  PhysicsWorld world;
  const ColliderId a = add_box(world, {0, 0, 5}, {1, 1, 1});
  const ColliderId b = add_box(world, {0, 0, 8}, {1, 1, 1});
  world.set_enabled(a, false);
  // The disabled box at z = 5 no longer hides the one behind it.
  EXPECT_EQ(world.raycast(ray({0, 0, 0}, {0, 0, 1}))->collider, b);
  world.remove(b);
  EXPECT_FALSE(world.raycast(ray({0, 0, 0}, {0, 0, 1})));
  EXPECT_FALSE(world.alive(b));
  EXPECT_THROW(world.set_pose(b, Pose{}), Fault);
  const ColliderId reused = add_box(world, {0, 0, 8}, {1, 1, 1});
  // The new box takes over the freed slot, yet the old id stays dead, so an index alone does not
  // identify a collider.
  EXPECT_EQ(reused.index, b.index);
  EXPECT_FALSE(world.alive(b));
  EXPECT_THROW(world.owner(ColliderId{}), Fault);
}

TEST(SphereCast, ReportsTheNearestColliderTheSphereMeets) {
  PhysicsWorld world;
  // The box's lower side is at y = 0.3, above the ray at 0 but within the sphere's radius of 0.5.
  const ColliderId wall = add_box(world, {0, 0.8f, 5}, {1, 1, 1});  // missed by a ray along z, met by the sphere
  RayQuery q = ray({0, 0, 0}, {0, 0, 1});
  EXPECT_FALSE(world.raycast(q));
  const auto hit = world.sphere_cast(q, 0.5f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, wall);
  // The distance is how far the sphere's centre travels. It touches the lower front edge at y =
  // 0.3, z = 4.5, when the centre is sqrt(0.25 - 0.09) = 0.4 short of it, at 4.1.
  EXPECT_GT(hit->distance, 4.0f);
  EXPECT_LT(hit->distance, 4.5f);
}

TEST(OverlapSphere, FindsCollidersItTouches) {
  PhysicsWorld world;
  const ColliderId near = add_box(world, {0, 0, 1}, {1, 1, 1});
  add_box(world, {0, 0, 5}, {1, 1, 1});
  // The near box begins at z = 0.5, inside the radius, although its centre at z = 1 is outside;
  // the other box begins at 4.5.
  const auto found = world.overlap_sphere({0, 0, 0}, 0.8f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], near);
}

TEST(Mesh, MalformedMeshFaults) {
  PhysicsWorld world;
  ColliderDesc d;
  // Index 2 points past the two vertices given.
  d.shape = MeshShape{{{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}};
  EXPECT_THROW(world.add_collider(d), Fault);
  // All indices are in range here, but two of them do not make a whole triangle.
  d.shape = MeshShape{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}};
  EXPECT_THROW(world.add_collider(d), Fault);
}

}  // namespace
}  // namespace eng
