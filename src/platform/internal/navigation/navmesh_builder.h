#pragma once
// Builds a Detour navigation mesh from a triangle soup with Recast: one tile covering the geometry's
// bounds (a mission scene of about 200 × 200 units at the default cell size).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/math.h"
#include "platform/navigation_types.h"

class dtNavMesh;

namespace eng::nav {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Three indices per triangle. Triangles are walkable from either side when their slope is within
// settings.max_slope. Returns null and says why in `error` when the input or the settings are bad or
// nothing is walkable.
NavMeshPtr build_navmesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                         const NavBuildSettings& settings, std::string& error);

}  // namespace eng::nav
