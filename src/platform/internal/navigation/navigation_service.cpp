#include "platform/internal/navigation/navigation_service.h"

#include <algorithm>

#include "platform/internal/world.h"

namespace eng {

ENG_REGISTER_SERVICE(NavigationService);

NavigationService::NavigationService(World& world) : world_(world), nav_(std::make_unique<NavigationWorld>()) {}

void NavigationService::add_geometry(NavMeshGeometry& geometry) {
  geometry_.push_back(&geometry);
  dirty_ = true;
}

void NavigationService::remove_geometry(NavMeshGeometry& geometry) {
  std::erase(geometry_, &geometry);
  dirty_ = true;
}

void NavigationService::add_agent(NavMeshAgent& agent) {
  agents_.push_back(&agent);
  // While the geometry is changing (a scene entering the world) the agent waits for the build.
  if (!dirty_) agent.place(false);
}

void NavigationService::remove_agent(NavMeshAgent& agent) {
  if (agent.id()) nav_->remove_agent(agent.id());
  agent.unplace();
  std::erase(agents_, &agent);
}

NavigationWorld& NavigationService::mesh() {
  if (dirty_) rebuild();
  return *nav_;
}

void NavigationService::rebuild() {
  dirty_ = false;
  for (NavMeshAgent* agent : agents_) agent->unplace();
  nav_ = std::make_unique<NavigationWorld>();
  if (geometry_.empty()) return;

  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
  std::string error;
  for (const NavMeshGeometry* g : geometry_) {
    if (!g->append_world_triangles(vertices, indices, error)) {
      world_.log().error("NavMesh", "'" + g->game_object().name() + "' NavMeshGeometry: " + error +
                                        "; it is left out of the navigation mesh");
      error.clear();
    }
  }
  ++builds_;
  if (!nav_->build(vertices, indices, {}, error)) {
    world_.log().error("NavMesh", "the navigation mesh of scene '" + world_.scene_name() + "' was not built: " + error);
    return;
  }
  for (NavMeshAgent* agent : agents_) agent->place(true);
}

void NavigationService::advance(double game_delta) {
  NavigationWorld& nav = mesh();
  const auto dt = static_cast<float>(game_delta);
  for (NavMeshAgent* agent : agents_)
    if (agent->id()) nav.set_params(agent->id(), agent->params());
  nav.update(dt);
  if (!(dt > 0)) return;
  for (NavMeshAgent* agent : agents_) agent->after_step(dt);
}

std::optional<NavSample> NavMesh::sample_position(Vec3 point, float max_distance) {
  return current_world().service<NavigationService>().mesh().sample_position(point, max_distance);
}

}  // namespace eng
