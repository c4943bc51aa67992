#pragma once
// Builds a Detour navigation mesh from a triangle soup with Recast: one tile covering the geometry's
// bounds (a mission scene of about 200 × 200 units at the default cell size).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/navigation_types.h"

class dtNavMesh;

namespace eng::nav {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Detour's tile data of a mesh: what dtNavMesh::init reads, and what a baked mesh file holds.
using NavMeshData = std::vector<unsigned char>;

// Three indices per triangle. Triangles are walkable from either side when their slope is within
// settings.max_slope. Returns nothing and says why in `error` when the input or the settings are bad
// or nothing is walkable.
std::optional<NavMeshData> build_navmesh_data(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                                              const NavBuildSettings& settings, std::string& error);

// A mesh of one tile from its data; null with `error` set when Detour refuses the data.
NavMeshPtr load_navmesh(std::span<const unsigned char> data, std::string& error);

// build_navmesh_data, then load_navmesh.
NavMeshPtr build_navmesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                         const NavBuildSettings& settings, std::string& error);

}  // namespace eng::nav
