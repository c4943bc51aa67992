/*
 * Turns a box or mesh shape into world-space triangles, the raw input of the navigation mesh.
 * Entering the world registers the component with NavigationService and leaving it unregisters it.
 * The service later calls append_world_triangles() on each registered component, collecting the
 * triangles in one shared pair of lists.
 */
#include <cmath>

#include "platform/internal/navigation/navigation_service.h"
#include "platform/internal/world.h"
#include "platform/navigation.h"
#include "platform/reflect.h"
#include "platform/transform.h"

namespace eng {

ENG_REGISTER_TYPE(NavMeshGeometry, Component) {
  ENG_FIELD(shape);
  ENG_FIELD(center);
  ENG_FIELD(size);
  ENG_FIELD(vertices);
  ENG_FIELD(indices);
}

namespace {

// The eight corners of a box, bit 0 of the index choosing +x, bit 1 +y, bit 2 +z, and its six
// faces as corner quads.
constexpr int kBoxFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};

}  // namespace

// Appends to lists that may already hold other geometry. All checks come before the first push, so
// a failed call leaves both lists as they were.
bool NavMeshGeometry::append_world_triangles(std::vector<Vec3>& out_vertices, std::vector<uint32_t>& out_indices,
                                             std::string& error) const {
  const Transform& t = transform();
  // Local indices are shifted by the vertices already present: with 8 in the list, local index 2
  // becomes 10.
  const auto base = static_cast<uint32_t>(out_vertices.size());
  if (shape == NavGeometryShape::Box) {
    // Written as a negated test so that NaN is refused too; a size of 0 passes and gives a flat
    // box.
    if (!(size.x >= 0 && size.y >= 0 && size.z >= 0)) {
      error = "a box size must not be negative";
      return false;
    }
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
      out_vertices.push_back(t.transform_point(center + sign * size));
    }
    // Each quad becomes two triangles that keep its winding; for the first face this makes the
    // normal point to +y.
    for (const auto& f : kBoxFaces)
      for (int k : {0, 1, 2, 0, 2, 3}) out_indices.push_back(base + static_cast<uint32_t>(f[k]));
    return true;
  }
  if (shape != NavGeometryShape::Mesh) {
    error = "unknown shape " + std::to_string(static_cast<int>(shape));
    return false;
  }
  if (indices.size() % 3 != 0) {
    error = "the index list is not whole triangles";
    return false;
  }
  for (int i : indices)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      error = "index " + std::to_string(i) + " is not a vertex";
      return false;
    }
  for (Vec3 v : vertices) out_vertices.push_back(t.transform_point(v));
  for (int i : indices) out_indices.push_back(base + static_cast<uint32_t>(i));
  return true;
}

void NavMeshGeometry::on_world_enter() { current_world().service<NavigationService>().add_geometry(*this); }
void NavMeshGeometry::on_world_exit() { current_world().service<NavigationService>().remove_geometry(*this); }

}  // namespace eng
