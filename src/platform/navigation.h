#pragma once
// Navigation in scenes: objects marked with NavMeshGeometry make up the walkable geometry the
// navigation mesh is built from; a NavMeshAgent walks its object over that mesh. The mesh is built
// when first needed after the geometry in the world changed (a scene load), and agents advance in
// frame phase 7 by the frame's game time.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/navigation_types.h"

namespace eng {

enum class NavGeometryShape { Box = 0, Mesh = 1 };

// Walkable geometry on its object, in the object's local space (its transform places, turns and
// scales it). A box is its six faces; a mesh is a triangle list (three indices per triangle).
class NavMeshGeometry : public Component {
 public:
  NavGeometryShape shape = NavGeometryShape::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  std::vector<Vec3> vertices;
  std::vector<int> indices;

  // Appends the geometry's triangles in world space; false with `error` set when its data is bad.
  bool append_world_triangles(std::vector<Vec3>& out_vertices, std::vector<uint32_t>& out_indices,
                              std::string& error) const;

 protected:
  void on_world_enter() override;
  void on_world_exit() override;
};

// An agent walking its object over the navigation mesh. The object is placed on the mesh when the
// agent enters the world (enabled on an active object) and leaves it when the agent leaves; a
// disabled agent stands. The fields may be changed at any time and apply from the next frame.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float angular_speed = 120;  // degrees per second the object turns towards its velocity
  float acceleration = 8;
  float stopping_distance = 0;
  bool auto_braking = true;
  float radius = 0.5f;
  float height = 2;

  // Plans a path to the mesh point nearest `point`; false (with a warning line) when the agent is
  // not on a mesh or no mesh is near the point.
  bool set_destination(Vec3 point);
  // The end of the current path; the object's position without one.
  Vec3 destination() const;
  float remaining_distance() const;
  bool path_pending() const;
  bool has_path() const;
  bool is_stopped() const { return stopped_; }
  void set_is_stopped(bool stopped);
  // Moves the agent and its object to the mesh point nearest `position`, at rest, without a path.
  bool warp(Vec3 position);
  Vec3 velocity() const;
  void reset_path();
  // Placed on a navigation mesh.
  bool is_on_nav_mesh() const;

  // The service's side: placing the agent on a new mesh and moving its object after a step.
  void place(bool mesh_just_built);
  void unplace() { id_ = {}; }
  void after_step(float dt);
  NavAgentParams params() const;
  NavAgentId id() const { return id_; }

 protected:
  void on_world_enter() override;
  void on_world_exit() override;

 private:
  NavAgentId id_;
  bool stopped_ = false;
  std::optional<Vec3> wanted_destination_;
};

enum class NavBakeResult { Written, NoGeometry, Failed };

// Queries on the current scene's navigation mesh.
struct NavMesh {
  // The nearest mesh point within max_distance of `point`; none off the mesh or without one.
  static std::optional<NavSample> sample_position(Vec3 point, float max_distance);
  // Builds the current scene's mesh afresh from its geometry and writes it into `dir` as the scene's
  // baked mesh, which later loads read instead of building (EngineOptions::navmesh_dir). `error`
  // says why on Failed; a scene without geometry writes nothing.
  static NavBakeResult bake(const std::filesystem::path& dir, std::string& error);
};

}  // namespace eng
