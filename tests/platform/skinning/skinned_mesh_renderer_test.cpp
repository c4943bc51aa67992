// Skinned meshes: bones move the vertices weighted to them; a bone list that does not fit the bind
// poses draws the mesh in its bind pose at the renderer, with one warning; template copies keep
// their bones inside the copy.
#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "platform/skinned_mesh_renderer.h"

namespace eng::test {
namespace {

// Two vertices, one on each of two joints whose bones stand at x = 0 and x = 2 at bind.
std::shared_ptr<Mesh> two_joint_mesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "two";
  mesh->vertices = {{0, 1, 0}, {2, 1, 0}};
  mesh->normals = {{0, 1, 0}, {0, 1, 0}};
  mesh->uvs = {{0, 0}, {0, 0}};
  mesh->indices = {0, 1, 0};
  mesh->joints = {{0, 0, 0, 0}, {1, 0, 0, 0}};
  mesh->weights = {{1, 0, 0, 0}, {1, 0, 0, 0}};
  mesh->bind_poses = {glm::translate(Mat4(1), Vec3(0, 0, 0)), glm::translate(Mat4(1), Vec3(-2, 0, 0))};
  return mesh;
}

struct SkinningTest : EngineTest {
  SkinnedMeshRenderer& rig() {
    GameObject& root = engine.create_object("Rig");
    root.transform().set_position({10, 0, 0});
    a = &engine.create_object("A", &root.transform()).transform();
    b = &engine.create_object("B", &root.transform()).transform();
    b->set_local_position({2, 0, 0});
    auto& r = engine.create_object("body", &root.transform()).add_component<SkinnedMeshRenderer>();
    r.shared_mesh = ResourceRef<Mesh>("two", two_joint_mesh());
    r.bones = {a, b};
    return r;
  }
  int warnings() { return engine.log().count(LogLevel::Warning); }
  Transform* a = nullptr;
  Transform* b = nullptr;
};

TEST_F(SkinningTest, EachBoneMovesTheVerticesOfItsJoint) {
  SkinnedMeshRenderer& r = rig();
  b->set_local_position({2, 3, 0});
  std::vector<Mat4> m;
  EXPECT_TRUE(bone_matrices(r, m));
  const std::vector<Vec3> v = skin_vertices(*r.shared_mesh, m);
  EXPECT_EQ(v[0], Vec3(10, 1, 0));
  EXPECT_EQ(v[1], Vec3(12, 4, 0));
}

// A short list (a bone the skeleton lacked, dropped) and a bone destroyed later.
TEST_F(SkinningTest, ABoneListThatDoesNotFitDrawsTheBindPoseAtTheRendererWithOneWarning) {
  SkinnedMeshRenderer& r = rig();
  r.transform().set_position({5, 0, 0});
  r.bones = {a};
  std::vector<Mat4> m;
  EXPECT_FALSE(bone_matrices(r, m));
  ASSERT_EQ(m.size(), 2u);
  const std::vector<Vec3> v = skin_vertices(*r.shared_mesh, m);
  EXPECT_EQ(v[0], Vec3(5, 1, 0));
  EXPECT_EQ(v[1], Vec3(7, 1, 0));
  for (int i = 0; i < 3; ++i) engine.run_frame(1.0 / 60);
  EXPECT_EQ(warnings(), 1);
  EXPECT_TRUE(engine.log().contains("body (SkinnedMeshRenderer): 1 bones for 2 bind poses"));
  EXPECT_FALSE(r.skinned());

  r.bones = {a, b};
  engine.run_frame(1.0 / 60);
  EXPECT_TRUE(r.skinned());
  engine.destroy(b->game_object());
  for (int i = 0; i < 3; ++i) engine.run_frame(1.0 / 60);
  EXPECT_FALSE(r.skinned());
  EXPECT_EQ(warnings(), 2) << "one more warning when the bone went";
}

TEST_F(SkinningTest, TemplateCopiesBindTheirOwnBones) {
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "s", "templates": [
      {"id": "t", "name": "T", "children": [
        {"id": "hip", "name": "Hip"},
        {"id": "skin", "name": "Skin", "components": [{"type": "SkinnedMeshRenderer", "fields": {
          "shared_mesh": "Cube", "materials": ["Default", "Default"], "bones": [{"ref": "hip"}], "root_bone": {"ref": "hip"}}}]}]}],
    "objects": [{"id": "c", "template": "t", "name": "Copy"}]})"));
  GameObject& copy = *engine.find("Copy");
  auto& r = copy.transform().find("Skin")->game_object().require_component<SkinnedMeshRenderer>();
  ASSERT_EQ(r.bones.size(), 1u);
  EXPECT_EQ(r.bones[0].get(), copy.transform().find("Hip"));
  EXPECT_EQ(r.root_bone.get(), copy.transform().find("Hip"));
  EXPECT_EQ(r.materials.size(), 2u);
  EXPECT_EQ(r.shared_mesh.name(), "Cube");
}

}  // namespace
}  // namespace eng::test
