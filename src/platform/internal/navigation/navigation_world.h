#pragma once
// The navigation service: a navigation mesh built from walkable geometry, nearest-point sampling, and
// agents that walk paths on it through a Detour crowd. It knows nothing of scene objects; the agent
// component drives it with positions and ids. Agents advance in update(), the frame's phase 7.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/internal/navigation/navmesh_builder.h"
#include "platform/math.h"
#include "platform/navigation_types.h"

class dtNavMeshQuery;
class dtCrowd;

namespace eng {

class NavigationWorld {
 public:
  NavigationWorld();
  ~NavigationWorld();
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;

  // Builds the mesh from a triangle soup (three indices per triangle) and removes every agent, whose
  // ids go stale. On failure `error` says why and the previous mesh and agents stay as they were.
  bool build(std::span<const Vec3> vertices, std::span<const uint32_t> indices, const NavBuildSettings& settings,
             std::string& error);
  // Uses a mesh made elsewhere (a baked one, or the one kept across a reload) as build does; on
  // failure the mesh is freed and the previous one stays.
  bool use_mesh(nav::NavMeshPtr mesh, const NavBuildSettings& settings, std::string& error);
  // Gives the mesh up, with every agent removed; the world is left without one.
  nav::NavMeshPtr take_mesh();
  bool has_mesh() const { return mesh_ != nullptr; }
  const dtNavMesh* detour_mesh() const { return mesh_.get(); }

  // Nearest point on the mesh within max_distance of `point`.
  std::optional<NavSample> sample_position(Vec3 point, float max_distance) const;

  // Places an agent on the mesh point nearest `position` (within the snap box). None when there is
  // no mesh, no mesh near the position, the crowd is full or a parameter is out of range.
  std::optional<NavAgentId> add_agent(Vec3 position, const NavAgentParams& params, std::string* error = nullptr);
  bool remove_agent(NavAgentId id);
  bool contains(NavAgentId id) const;
  int agent_count() const;

  // Plans a path at once (never pending) to the mesh point nearest `point`. When the point cannot be
  // reached the agent gets the partial path that ends closest to it (path_partial). False for a
  // stale id or when no mesh lies within the snap box of the point.
  bool set_destination(NavAgentId id, Vec3 point);
  // Forgets the destination; the agent brakes to a stand.
  bool reset_path(NavAgentId id);
  // A stopped agent keeps its path and brakes at its acceleration; resume walks on.
  bool stop(NavAgentId id);
  bool resume(NavAgentId id);
  // Moves the agent to the mesh point nearest `position` at once, at rest and without a destination.
  bool warp(NavAgentId id, Vec3 position);
  bool set_speed(NavAgentId id, float speed);
  bool set_params(NavAgentId id, const NavAgentParams& params);

  std::optional<NavAgentParams> params(NavAgentId id) const;
  std::optional<bool> is_stopped(NavAgentId id) const;
  std::optional<Vec3> position(NavAgentId id) const;
  std::optional<Vec3> velocity(NavAgentId id) const;
  // The velocity the agent steers for this step, before neighbour avoidance and acceleration.
  std::optional<Vec3> desired_velocity(NavAgentId id) const;
  // The mesh point the path ends at (the end of a partial path); none without a destination.
  std::optional<Vec3> destination(NavAgentId id) const;
  // Length of the path's corners from the agent to the destination; 0 without a destination,
  // infinity when the path has more corners than are measured.
  std::optional<float> remaining_distance(NavAgentId id) const;
  std::optional<bool> has_path(NavAgentId id) const;
  // True while the crowd itself replans a path; set_destination never leaves one pending.
  std::optional<bool> path_pending(NavAgentId id) const;
  std::optional<bool> path_partial(NavAgentId id) const;
  // The agent has come within its stopping distance of the current destination (or has none). It
  // stays arrived, and does not turn back after braking past the point, until the destination moves.
  std::optional<bool> reached(NavAgentId id) const;

  // Advances every agent by dt seconds of game time; dt of 0 (or less, or not a number) moves nothing.
  void update(float dt);

 private:
  struct Agent {
    uint32_t generation = 0;
    bool alive = false;
    NavAgentParams params;
    bool stopped = false;
    bool has_destination = false;
    bool partial = false;
    bool arrived = true;
  };
  struct PathMeasure;
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const;
  };
  struct CrowdDeleter {
    void operator()(dtCrowd* c) const;
  };

  Agent* find(NavAgentId id);
  const Agent* find(NavAgentId id) const;
  PathMeasure measure_path(uint32_t slot) const;
  // step_start: where the agent was before the crowd step that has just run, if one has.
  void update_arrival(uint32_t slot, Agent& agent, std::optional<Vec3> step_start);
  // Sets the crowd's speed for the agent's next step of `step` seconds; returns the remaining
  // distance it measured (0 without a destination).
  float steer(uint32_t slot, Agent& agent, float step);
  void remove_all_agents();

  nav::NavMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  NavBuildSettings settings_;
  // Indexed by the crowd's agent index. Generations survive rebuilds so that old ids stay stale.
  std::vector<Agent> agents_;
  // Per-slot scratch of update(), kept so that a steady frame allocates nothing.
  std::vector<Vec3> step_start_;
  std::vector<float> remaining_before_;
};

}  // namespace eng
