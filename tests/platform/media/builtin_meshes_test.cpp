// The built-in shapes: well-formed, and every face fronts outwards.
#include <gtest/gtest.h>

#include "platform/mesh.h"

namespace eng {
namespace {

// Walks the triangles of each listed shape to check that indices stay in range and faces point
// outwards. A Shape row holds the expected triangle count and extents, and the TEST_P body runs
// once per row. The plain tests after it cover the names and which way the flat shapes look.
struct Shape {
  const char* name;
  size_t triangles;
  Vec3 half_size;  // half the bounding box
};

class BuiltinMeshes : public ::testing::TestWithParam<Shape> {};

TEST_P(BuiltinMeshes, AreWellFormedWithOutwardFaces) {
  const Shape& s = GetParam();
  auto mesh = builtin_mesh(s.name);
  ASSERT_TRUE(mesh);
  const Mesh& m = *mesh;
  EXPECT_EQ(m.name, s.name);
  EXPECT_EQ(m.triangle_count(), s.triangles);
  ASSERT_EQ(m.indices.size() % 3, 0u);
  ASSERT_EQ(m.normals.size(), m.vertices.size());
  ASSERT_EQ(m.uvs.size(), m.vertices.size());
  Vec3 lo(1e9f), hi(-1e9f);
  for (Vec3 v : m.vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
  EXPECT_NEAR(hi.x, s.half_size.x, 1e-5f);
  EXPECT_NEAR(-lo.y, s.half_size.y, 1e-5f);
  EXPECT_NEAR(hi.z, s.half_size.z, 1e-5f);
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    ASSERT_LT(std::max({m.indices[i], m.indices[i + 1], m.indices[i + 2]}), m.vertices.size());
    Vec3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]], c = m.vertices[m.indices[i + 2]];
    // Corner order sets the sign: (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and swapping two corners
    // flips it. The length is twice the area, so a collapsed triangle comes out near 0.
    Vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << i / 3;
    // In a flat shape this point lies in the plane through the origin, so its dot product with the
    // face would be 0.
    Vec3 centre = (a + b + c) / 3.f;
    // Flat shapes front their normal; solids are convex and centred, so outwards is away from 0.
    Vec3 out = s.half_size.y == 0 || s.half_size.z == 0 ? m.normals[m.indices[i]] : centre;
    EXPECT_GT(glm::dot(face, out), 0) << s.name << " triangle " << i / 3;
    for (uint32_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(glm::length(m.normals[m.indices[i + k]]), 1, 1e-5f);
      EXPECT_GT(glm::dot(face, m.normals[m.indices[i + k]]), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuiltinMeshes,
                         ::testing::Values(Shape{"Cube", 12, {0.5f, 0.5f, 0.5f}}, Shape{"Sphere", 720, {0.5f, 0.5f, 0.5f}},
                                           Shape{"Capsule", 768, {0.5f, 1, 0.5f}}, Shape{"Cylinder", 96, {0.5f, 1, 0.5f}},
                                           Shape{"Plane", 200, {5, 0, 5}}, Shape{"Quad", 2, {0.5f, 0.5f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuiltinMeshNames, ListEveryShapeAndNothingElse) {
  for (std::string_view name : builtin_mesh_names()) EXPECT_TRUE(builtin_mesh(name)) << name;
  EXPECT_FALSE(builtin_mesh("cube"));
}

TEST(BuiltinFlatMeshes, FaceTheirDocumentedWay) {
  // The test above measures flat shapes against their own normals, so a mesh flipped together with
  // its normals would pass there; these fixed directions catch it.
  EXPECT_EQ(builtin_mesh("Plane")->normals[0], Vec3(0, 1, 0));
  EXPECT_EQ(builtin_mesh("Quad")->normals[0], Vec3(0, 0, -1));
}

}  // namespace
}  // namespace eng
