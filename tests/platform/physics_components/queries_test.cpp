// Ray casts through the facade see colliders where their transforms are now, once per collider.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "platform/collider.h"
#include "platform/physics.h"

namespace eng::test {
namespace {

TEST_F(EngineTest, RayCastRightAfterMovingAStaticColliderSeesItAtItsNewPlace) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [
    {"id": "Rig", "children": [
      {"id": "Post", "position": [0, 0, 0], "components": [{"type": "BoxCollider"}]}]}]})"));
  engine.run_frame(0.02);
  engine.find("Rig/Post")->transform().set_position({10, 0, 0});
  // No frame runs between the move and this ray, so the cast itself has to take up the new
  // transform. A stale collider would still be hit at the origin.
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, -1, 0}).has_value());
  auto hit = Physics::raycast({10, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->game_object().name(), "Post");
  // The unit box's top is at y = 0.5, so a ray from y = 5 travels 4.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  // Moving the parent moves the child's collider too.
  engine.find("Rig")->transform().set_position({0, 0, 7});
  // Post keeps its offset of 10 along x under the moved parent, which puts it at (10, 0, 7).
  hit = Physics::raycast({10, 5, 7}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
}

TEST_F(EngineTest, RaycastAllReportsEachColliderOfACompoundSceneOnce) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [
    {"id": "Car", "position": [0, 0, 0], "components": [
      {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
      {"type": "SphereCollider", "fields": {"radius": 0.8}}], "children": [
      {"id": "Door", "position": [3, 0, 0], "components": [{"type": "BoxCollider"}]},
      {"id": "Wheel", "position": [6, 0, 0], "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 2, "direction": 2}}]},
      {"id": "Hidden", "position": [9, 0, 0], "layer": 2, "components": [{"type": "BoxCollider"}]}]}]})"));
  // The ray runs from x = -5 to x = 15, so Hidden at x = 9 is within reach and is left out by its
  // layer alone. The four hits are the box and the sphere on Car, Door and Wheel.
  auto hits = Physics::raycast_all({-5, 0, 0}, {1, 0, 0}, 20);
  std::set<Collider*> colliders;
  for (const auto& h : hits) colliders.insert(h.collider);
  // Equal counts of hits and of distinct colliders show that none was reported twice, though Car
  // has two colliders on one object.
  EXPECT_EQ(hits.size(), 4u);
  EXPECT_EQ(colliders.size(), 4u);
  // From inside the car's colliders they are not reported; the ignore-ray-cast layer needs its bit.
  hits = Physics::raycast_all({0, 0, 0}, {1, 0, 0}, 20, kAllLayers);
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.game_object().name());
  // Sorting keeps the check free of the order in which hits are returned.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Door", "Hidden", "Wheel"}));
  // A ray without a direction gives no hit, even from inside colliders.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}).has_value());
}

TEST_F(EngineTest, BadColliderDataIsAnErrorLineAndNoCollider) {
  // Index 7 points past the two vertices. The scene still loads: bad mesh data costs the collider,
  // not the whole scene.
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "objects": [
    {"id": "Rock", "components": [{"type": "MeshCollider", "fields": {"vertices": [[0, 0, 0], [1, 0, 0]], "indices": [0, 1, 7]}}]}]})"));
  // All layers are asked for, so the miss can't be blamed on the layer mask.
  EXPECT_FALSE(Physics::raycast({0.2f, 5, 0.2f}, {0, -1, 0}, 10, kAllLayers).has_value());
  EXPECT_GE(engine.log().count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace eng::test
