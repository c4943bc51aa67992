// Bullet shapes from shape descriptions, with the pose's lossy scale folded into their sizes.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/fault.h"
#include "platform/internal/physics/world_state.h"

namespace eng {

namespace {

// Turns shape descriptions into Bullet shapes at a given scale and tests points against the same
// descriptions. Sizes take the absolute scale and are floored at kMinSize when built, so a zero or
// mirrored scale still gives a shape with positive extent. Convex shapes are built around their
// own origin, with the scaled centre handed back as an offset; contains likewise takes the
// object's origin as the shape's centre. Both sides share scaled_capsule, so a capsule is built
// and tested with the same measures.
constexpr float kMinSize = 1e-4f;

struct Capsule {
  float radius;
  float half_segment;  // half the distance between the two sphere centres
  int axis;
};

Capsule scaled_capsule(const CapsuleShape& c, Vec3 scale) {
  const Vec3 s = glm::abs(scale);
  const int axis = static_cast<int>(c.direction);
  // The modulo picks the two axes across the capsule. For a Y capsule of radius 0.5 and height 2
  // under scale (1, 3, 2), across is 2, the radius 1, the height 6 and half_segment 2.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float radius = std::max(c.radius * across, kMinSize);
  // At least two radii, so half_segment cannot go negative; at exactly two the capsule is a
  // sphere.
  const float height = std::max(c.height * s[axis], 2 * radius);
  return {radius, height / 2 - radius, axis};
}

Vec3 center_of(const ShapeDesc& shape) {
  if (auto* b = std::get_if<BoxShape>(&shape)) return b->center;
  if (auto* s = std::get_if<SphereShape>(&shape)) return s->center;
  if (auto* c = std::get_if<CapsuleShape>(&shape)) return c->center;
  return {0, 0, 0};
}

BuiltShape build_mesh(const MeshShape& mesh, Vec3 scale) {
  if (mesh.vertices.empty() || mesh.indices.empty() || mesh.indices.size() % 3 != 0)
    fault("mesh collider needs vertices and a multiple of three indices, has " +
          std::to_string(mesh.vertices.size()) + " vertices and " + std::to_string(mesh.indices.size()) +
          " indices");
  // Bullet reads vertices through these indices without a range check, so a bad one must be caught
  // here.
  for (uint32_t i : mesh.indices)
    if (i >= mesh.vertices.size())
      fault("mesh collider index " + std::to_string(i) + " outside its " + std::to_string(mesh.vertices.size()) +
            " vertices");
  BuiltShape built;
  built.mesh_vertices.reserve(mesh.vertices.size() * 3);
  for (Vec3 v : mesh.vertices) {
    const Vec3 scaled = v * scale;
    built.mesh_vertices.insert(built.mesh_vertices.end(), {scaled.x, scaled.y, scaled.z});
  }
  built.mesh_indices.assign(mesh.indices.begin(), mesh.indices.end());
  // Bullet keeps pointers into these buffers rather than copies. They must be filled before this
  // and not resized afterwards; moving the BuiltShape is fine, since moved vectors keep their
  // storage.
  built.mesh_arrays = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(built.mesh_indices.size() / 3), built.mesh_indices.data(), 3 * sizeof(int),
      static_cast<int>(mesh.vertices.size()), built.mesh_vertices.data(), 3 * sizeof(btScalar));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(built.mesh_arrays.get(), true);
  shape->setMargin(0.01f);
  built.shape = std::move(shape);
  return built;
}

}  // namespace

BuiltShape build_shape(const ShapeDesc& shape, Vec3 scale) {
  // A mesh keeps a zero offset, because its vertices already carry their positions.
  if (auto* mesh = std::get_if<MeshShape>(&shape)) return build_mesh(*mesh, scale);
  BuiltShape built;
  // The offset takes the signed scale, unlike the sizes: centre x 1 under scale -2 moves to -2,
  // while the extent stays positive.
  built.offset = center_of(shape) * scale;
  const Vec3 s = glm::abs(scale);
  if (auto* b = std::get_if<BoxShape>(&shape)) {
    const Vec3 half = glm::max(glm::abs(b->size) * s * 0.5f, Vec3(kMinSize));
    auto box = std::make_unique<btBoxShape>(to_bt(half));
    // Bullet keeps the margin inside the box; a margin above the smallest half size would round it off.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    built.shape = std::move(box);
  } else if (auto* sp = std::get_if<SphereShape>(&shape)) {
    built.shape = std::make_unique<btSphereShape>(std::max(sp->radius * std::max({s.x, s.y, s.z}), kMinSize));
  } else if (auto* c = std::get_if<CapsuleShape>(&shape)) {
    const Capsule cap = scaled_capsule(*c, scale);
    // Bullet's capsule height is the distance between the sphere centres, not tip to tip: radius
    // 0.5 and height 2 give 1.
    const float segment = 2 * cap.half_segment;
    if (cap.axis == 0)
      built.shape = std::make_unique<btCapsuleShapeX>(cap.radius, segment);
    else if (cap.axis == 1)
      built.shape = std::make_unique<btCapsuleShape>(cap.radius, segment);
    else
      built.shape = std::make_unique<btCapsuleShapeZ>(cap.radius, segment);
  }
  return built;
}

bool contains(const ShapeDesc& shape, Vec3 scale, const btTransform& object_transform, const btVector3& point) {
  const Vec3 local = to_vec(object_transform.invXform(point));
  const Vec3 s = glm::abs(scale);
  if (auto* b = std::get_if<BoxShape>(&shape)) {
    // There is no floor here, so a box flattened to zero on one axis contains nothing.
    const Vec3 half = glm::abs(b->size) * s * 0.5f;
    return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
  }
  if (auto* sp = std::get_if<SphereShape>(&shape)) {
    const float r = sp->radius * std::max({s.x, s.y, s.z});
    return glm::dot(local, local) < r * r;
  }
  if (auto* c = std::get_if<CapsuleShape>(&shape)) {
    const Capsule cap = scaled_capsule(*c, scale);
    Vec3 nearest{0, 0, 0};
    // Clamping gives the nearest point of the inner segment. With radius and half_segment 0.5, a
    // point 0.9 up the axis is 0.4 from it and so inside.
    nearest[cap.axis] = std::clamp(local[cap.axis], -cap.half_segment, cap.half_segment);
    const Vec3 d = local - nearest;
    return glm::dot(d, d) < cap.radius * cap.radius;
  }
  return false;
}

}  // namespace eng
