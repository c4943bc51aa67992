#pragma once
// Plain types of the navigation service: navmesh build settings, agent parameters, agent ids and
// point samples. Distances are world units, speeds units per second, angles degrees.
#include <cstdint>

#include "platform/math.h"

namespace eng {

// How a navigation mesh is built from walkable geometry, and how far points are snapped onto it.
struct NavBuildSettings {
  float agent_radius = 0.5f;     // the mesh keeps this far from walls and ledges
  float agent_height = 2.0f;     // minimum free height above walkable ground
  float max_climb = 0.4f;        // highest step an agent walks up
  float max_slope = 45.0f;       // steepest walkable slope, degrees
  float cell_size = 0.25f;       // horizontal voxel size
  float cell_height = 0.1f;      // vertical voxel size
  float min_region_area = 4.0f;  // isolated walkable patches smaller than this (units²) are dropped
  float max_edge_length = 12.0f;
  float max_edge_error = 1.3f;   // contour simplification, in cells
  // Destinations, new agents and warps are snapped to the nearest mesh point inside this box.
  Vec3 snap_half_extents{2.0f, 4.0f, 2.0f};
  int max_agents = 128;
  float max_agent_radius = 2.0f;  // largest agent radius the crowd plans neighbour queries for
};

// One agent's movement. The navigation service moves the agent; its rotation (at angular_speed,
// degrees per second) is the caller's.
struct NavAgentParams {
  float radius = 0.5f;
  float height = 2.0f;
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angular_speed = 120.0f;
  float stopping_distance = 0.0f;
  bool auto_braking = true;  // slow down before the destination instead of braking past it
};

// A weak, generation-checked agent id; an id of a removed agent (or from before a rebuild) is
// rejected by every call.
struct NavAgentId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 = none
  bool operator==(const NavAgentId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

// The nearest point on the navigation mesh to a query point.
struct NavSample {
  Vec3 position;
  float distance = 0;  // from the query point
};

}  // namespace eng
