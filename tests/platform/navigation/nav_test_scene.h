#pragma once
// Walkable test geometry: a 40 × 40 floor centred on the origin, a wall across its middle and an
// island beyond its +X edge that no path reaches.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/internal/navigation/navigation_world.h"
#include "platform/math.h"

namespace navtest {

using eng::Vec3;

struct TriangleSoup {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;

  // A quad from four corners in order around it.
  void add_quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  void add_floor(float x0, float z0, float x1, float z1, float y = 0) {
    add_quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0});
  }
  void add_box(Vec3 lo, Vec3 hi) {
    add_quad({lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z});  // top
    add_quad({lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z});  // bottom
    add_quad({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z});  // -Z
    add_quad({lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z});  // +Z
    add_quad({lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z});  // -X
    add_quad({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z});  // +X
  }
};

// The wall stands on x in [-0.5, 0.5], z in [-10, 10], 3 units high; the floor's walkable edge is
// eroded by the agent radius, 0.5.
inline constexpr float kWallHalfWidth = 0.5f;
inline constexpr float kWallHalfLength = 10.0f;
inline constexpr float kFloorHalf = 20.0f;
inline const Vec3 kIslandCentre{28, 0, 0};

inline TriangleSoup walled_floor() {
  TriangleSoup soup;
  soup.add_floor(-kFloorHalf, -kFloorHalf, kFloorHalf, kFloorHalf);
  soup.add_box({-kWallHalfWidth, 0, -kWallHalfLength}, {kWallHalfWidth, 3, kWallHalfLength});
  soup.add_floor(25, -3, 31, 3);
  return soup;
}

inline void build_walled_floor(eng::NavigationWorld& world, const eng::NavBuildSettings& settings = {}) {
  const TriangleSoup soup = walled_floor();
  std::string error;
  ASSERT_TRUE(world.build(soup.vertices, soup.indices, settings, error)) << error;
}

inline constexpr float kFrame = 1.0f / 60.0f;

// Steps the world frame by frame for `seconds`; the callback runs after each frame.
inline void run_frames(eng::NavigationWorld& world, float seconds, const std::function<void()>& after_frame = {}) {
  for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) {
    world.update(kFrame);
    if (after_frame) after_frame();
  }
}

inline float flat_distance(Vec3 a, Vec3 b) { return glm::distance(eng::Vec2{a.x, a.z}, eng::Vec2{b.x, b.z}); }

}  // namespace navtest
