// The OBJ subset: what a file gives, and a clear error for each kind of damage.
#include <gtest/gtest.h>

#include "platform/mesh.h"

namespace eng {
namespace {

TEST(ObjReader, AQuadWithUvsAndNormalsBecomesTwoClockwiseTriangles) {
  // A unit quad in XY facing +Z in OBJ's right-handed axes (counter-clockwise seen from +Z).
  MeshRead r = read_obj(R"(# a quad
o Quad
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 0 1
f 1/1/1 2/2/1 3/3/1 4/4/1
)", "quad");
  ASSERT_TRUE(r.mesh) << r.error;
  const Mesh& m = *r.mesh;
  EXPECT_EQ(m.vertices.size(), 4u);
  EXPECT_EQ(m.triangle_count(), 2u);
  EXPECT_EQ(m.vertices[1], Vec3(-1, 0, 0));  // X mirrored into engine axes
  EXPECT_EQ(m.uvs[2], Vec2(1, 1));
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    Vec3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]], c = m.vertices[m.indices[i + 2]];
    // The face still fronts its normal: +Z stays +Z under the X mirror.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), m.normals[m.indices[i]]), 0);
    EXPECT_EQ(m.normals[m.indices[i]], Vec3(0, 0, 1));
  }
}

TEST(ObjReader, CornersShareVerticesAndMissingNormalsComeFromFaces) {
  MeshRead r = read_obj("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 2 3\nf -4 -1 -3\n", "two");
  ASSERT_TRUE(r.mesh) << r.error;
  EXPECT_EQ(r.mesh->vertices.size(), 4u);  // corner 1 and 2 are shared
  EXPECT_EQ(r.mesh->triangle_count(), 2u);
  EXPECT_NEAR(glm::length(r.mesh->normals[0]), 1, 1e-5f);
  EXPECT_NEAR(std::abs(r.mesh->normals[2].z), 1, 1e-5f);  // only the first face touches corner 3
}

struct DamagedObj {
  const char* text;
  const char* error;
};

class DamagedObjs : public ::testing::TestWithParam<DamagedObj> {};

TEST_P(DamagedObjs, GiveOneErrorNamingTheLine) {
  MeshRead r = read_obj(GetParam().text, "bad");
  EXPECT_FALSE(r.mesh);
  EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    ObjReader, DamagedObjs,
    ::testing::Values(DamagedObj{"", "bad: no faces"},
                      DamagedObj{"v 0 0 0\nv 1 0 0\n", "no faces"},
                      DamagedObj{"v 0 0\n", "line 1: 'v' needs three numbers"},
                      DamagedObj{"v 0 0 0\nv 1 x 0\n", "line 2: bad number \"x\""},
                      DamagedObj{"v 0 0 nan\n", "bad number"},
                      DamagedObj{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "line 4: bad or out-of-range index in \"4\""},
                      DamagedObj{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 0\n", "out-of-range index"},
                      DamagedObj{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1 2 3\n", "index in \"1/1\""},
                      DamagedObj{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n", "a face of 2 corners"},
                      DamagedObj{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3 1 2\n", "a face of 5 corners"},
                      DamagedObj{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/// 2 3\n", "bad face corner"},
                      DamagedObj{"v 0 0 0\ncurv 1 2\n", "line 2: unknown statement \"curv\""},
                      DamagedObj{"v 0 0 0\n\x01\xff garbage\n", "unknown statement"}));

}  // namespace
}  // namespace eng
