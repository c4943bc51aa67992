#pragma once
// The navigation of one engine: the mesh built from the NavMeshGeometry components in the world,
// and the NavMeshAgent components walking on it. The mesh is rebuilt when first needed after the
// geometry changed, so a scene load builds it once, after all of the scene has entered the world.
#include <memory>
#include <vector>

#include "platform/internal/navigation/navigation_world.h"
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
  int builds() const { return builds_; }

  void advance(double game_delta) override;

 private:
  void rebuild();

  World& world_;
  std::unique_ptr<NavigationWorld> nav_;
  std::vector<NavMeshGeometry*> geometry_;
  std::vector<NavMeshAgent*> agents_;
  bool dirty_ = false;
  int builds_ = 0;
};

}  // namespace eng
