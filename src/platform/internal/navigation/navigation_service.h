#pragma once
// The navigation of one engine: the mesh built from the NavMeshGeometry components in the world,
// and the NavMeshAgent components walking on it. The mesh is rebuilt when first needed after the
// geometry changed, so a scene load builds it once, after all of the scene has entered the world.
// The mesh comes from the scene's baked file when its key matches (EngineOptions::navmesh_dir), and a
// reload of the same geometry keeps the mesh it has.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/internal/navigation/navigation_world.h"
#include "platform/internal/navigation/navmesh_bake.h"
#include "platform/internal/world_service.h"
#include "platform/navigation.h"

namespace eng {

class World;

class NavigationService : public WorldService {
 public:
  explicit NavigationService(World& world);

  void add_geometry(NavMeshGeometry& geometry);
  void remove_geometry(NavMeshGeometry& geometry);
  void add_agent(NavMeshAgent& agent);
  void remove_agent(NavMeshAgent& agent);

  // The current mesh, rebuilt first when the geometry changed since it was built.
  NavigationWorld& mesh();
  // Recast builds so far (a baked or kept mesh is none).
  int builds() const { return builds_; }
  NavBakeResult bake(const std::filesystem::path& dir, std::string& error);

  void advance(double game_delta) override;

 private:
  struct Soup {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    nav::NavMeshKey key = 0;
  };
  // The world triangles of all geometry (bad geometry is an error line and left out) and their key.
  Soup walkable_triangles();
  void rebuild();
  // The scene's baked mesh when its key matches; otherwise null, with an info line saying why.
  nav::NavMeshPtr baked_mesh(nav::NavMeshKey key);

  World& world_;
  const NavBuildSettings settings_{};
  std::unique_ptr<NavigationWorld> nav_;
  std::optional<nav::NavMeshKey> key_;  // of the current mesh
  std::vector<NavMeshGeometry*> geometry_;
  std::vector<NavMeshAgent*> agents_;
  bool dirty_ = false;
  int builds_ = 0;
};

}  // namespace eng
