// A ragdoll copied from a template at a pose forms its joints between the copy's own bodies.
#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "platform/joints.h"
#include "platform/rigidbody.h"

namespace eng::test {
namespace {

constexpr const char* kRagdollScene = R"({"scene": "s",
  "templates": [{"id": "ragdoll", "name": "Dummy", "components": [
      {"type": "BoxCollider", "fields": {"size": [0.4, 0.3, 0.3]}}, {"type": "Rigidbody", "fields": {"mass": 3}}],
    "children": [
      {"id": "spine", "name": "Spine", "position": [0, 0.5, 0], "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.15, "height": 0.6}},
        {"type": "Rigidbody"},
        {"type": "CharacterJoint", "fields": {"connected_body": {"ref": "ragdoll"}, "anchor": [0, -0.3, 0], "axis": [0, 1, 0]}}],
      "children": [
        {"id": "head", "name": "Head", "position": [0, 0.5, 0], "components": [
          {"type": "SphereCollider", "fields": {"radius": 0.12}},
          {"type": "Rigidbody"},
          {"type": "HingeJoint", "fields": {"connected_body": {"ref": "spine"}, "anchor": [0, -0.2, 0], "use_limits": true}}]}]}]}],
  "objects": [
    {"id": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]},
    {"id": "Holder", "components": [{"type": "Recorder", "fields": {"other": {"ref": "ragdoll"}}}]}]})";

// Distance between where a joint's anchor lies on its own body and on the connected one.
float anchor_gap(const Joint& joint, Vec3 connected_anchor_local) {
  const Vec3 own = joint.transform().transform_point(joint.anchor);
  const Vec3 other = joint.connected_body->transform().transform_point(connected_anchor_local);
  return magnitude(own - other);
}

TEST_F(EngineTest, RagdollFromATemplateKeepsItsJointsInsideTheCopy) {
  ASSERT_TRUE(engine.load_scene_text(kRagdollScene));
  const GameObject& original = *engine.find("Holder")->get_component<Recorder>()->other;
  GameObject& copy = engine.instantiate(original, {10, 3, 0}, euler({0, 90, 0}));
  auto* spine_joint = copy.transform().find("Spine")->game_object().get_component<CharacterJoint>();
  auto* head_joint = copy.transform().find("Spine/Head")->game_object().get_component<HingeJoint>();
  ASSERT_TRUE(spine_joint && head_joint);
  EXPECT_EQ(spine_joint->connected_body.get(), copy.get_component<Rigidbody>());
  EXPECT_EQ(head_joint->connected_body->game_object().name(), "Spine");
  engine.run_frame(0.02);
  EXPECT_TRUE(spine_joint->is_formed());
  EXPECT_TRUE(head_joint->is_formed());
  for (int i = 0; i < 150; ++i) engine.run_frame(0.02);
  // It fell to the floor and stayed linked: each anchor still meets its connected body's point.
  EXPECT_LT(copy.transform().position().y, 1.0f);
  EXPECT_NEAR(copy.transform().position().x, 10.0f, 1.0f);
  EXPECT_LT(anchor_gap(*spine_joint, {0, 0.2f, 0}), 0.05f);
  EXPECT_LT(anchor_gap(*head_joint, {0, 0.3f, 0}), 0.05f);
  // The template itself never took part.
  EXPECT_FALSE(original.transform().find("Spine")->game_object().get_component<CharacterJoint>()->is_formed());
}

}  // namespace
}  // namespace eng::test
