/*
 * Keeps raw pointers to the registered geometry and agents, and marks the mesh dirty whenever
 * geometry comes or goes. The next call of mesh(), at the latest from advance(), then rebuilds:
 * agents are unplaced, triangles gathered and keyed, a mesh kept, read or built, and the agents
 * placed again. Baking gathers the same triangles but leaves the live mesh alone.
 */
#include "platform/internal/navigation/navigation_service.h"

#include <algorithm>
#include <utility>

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

// Goes to nav_ directly, not through mesh(), so removing an agent never sets off a rebuild.
void NavigationService::remove_agent(NavMeshAgent& agent) {
  if (agent.id()) nav_->remove_agent(agent.id());
  agent.unplace();
  std::erase(agents_, &agent);
}

NavigationWorld& NavigationService::mesh() {
  if (dirty_) rebuild();
  return *nav_;
}

NavigationService::Soup NavigationService::walkable_triangles() {
  Soup soup;
  std::string error;
  for (const NavMeshGeometry* g : geometry_) {
    // Bad geometry adds nothing to the soup, so the key covers just the triangles that are really
    // used.
    if (!g->append_world_triangles(soup.vertices, soup.indices, error)) {
      world_.log().error("NavMesh", "'" + g->game_object().name() + "' NavMeshGeometry: " + error +
                                        "; it is left out of the navigation mesh");
      error.clear();
    }
  }
  soup.key = nav::navmesh_key(soup.vertices, soup.indices, settings_);
  return soup;
}

// Clearing dirty_ first means a failed build is not tried again each frame, only after the next
// geometry change.
void NavigationService::rebuild() {
  dirty_ = false;
  // Agents let go before nav_ is replaced, because their ids belong to the old world.
  for (NavMeshAgent* agent : agents_) agent->unplace();
  // key_ stays empty on every early return, so a later rebuild cannot take a missing mesh for a
  // match.
  const std::optional<nav::NavMeshKey> kept_key = std::exchange(key_, std::nullopt);
  if (geometry_.empty()) {
    nav_ = std::make_unique<NavigationWorld>();
    return;
  }
  const Soup soup = walkable_triangles();
  // A reload of the same scene keeps the mesh it has; otherwise a baked one, else a Recast build.
  nav::NavMeshPtr mesh = kept_key == soup.key ? nav_->take_mesh() : nullptr;
  if (!mesh) mesh = baked_mesh(soup.key);
  nav_ = std::make_unique<NavigationWorld>();
  std::string error;
  if (!mesh) {
    ++builds_;
    mesh = nav::build_navmesh(soup.vertices, soup.indices, settings_, error);
  }
  // use_mesh() can also fail on the settings; nav_ is then a new world without a mesh and the
  // agents stay unplaced.
  if (!mesh || !nav_->use_mesh(std::move(mesh), settings_, error)) {
    world_.log().error("NavMesh", "the navigation mesh of scene '" + world_.scene_name() + "' was not built: " + error);
    return;
  }
  key_ = soup.key;
  for (NavMeshAgent* agent : agents_) agent->place(true);
}

nav::NavMeshPtr NavigationService::baked_mesh(nav::NavMeshKey key) {
  const std::filesystem::path& dir = world_.options().navmesh_dir;
  if (dir.empty()) return nullptr;
  std::string why;
  nav::NavMeshPtr mesh = nav::read_baked_navmesh(dir, world_.scene_name(), key, why);
  if (!mesh)
    world_.log().info("NavMesh", why + "; the navigation mesh of scene '" + world_.scene_name() + "' is built afresh");
  return mesh;
}

// Works from the geometry registered now and touches neither nav_, dirty_ nor builds_, so it may
// run while a rebuild is still due.
NavBakeResult NavigationService::bake(const std::filesystem::path& dir, std::string& error) {
  if (geometry_.empty()) return NavBakeResult::NoGeometry;
  const Soup soup = walkable_triangles();
  const std::optional<nav::NavMeshData> data = nav::build_navmesh_data(soup.vertices, soup.indices, settings_, error);
  if (!data || !nav::write_baked_navmesh(dir, world_.scene_name(), soup.key, *data, error))
    return NavBakeResult::Failed;
  return NavBakeResult::Written;
}

void NavigationService::advance(double game_delta) {
  NavigationWorld& nav = mesh();
  const auto dt = static_cast<float>(game_delta);
  // Parameters are pushed before the step, so changes made to a component since the last frame
  // already count in this one.
  for (NavMeshAgent* agent : agents_)
    if (agent->id()) nav.set_params(agent->id(), agent->params());
  nav.update(dt);
  // Without a positive step update() moved nothing, so the agents have no result to take over; the
  // negated test stops NaN as well.
  if (!(dt > 0)) return;
  for (NavMeshAgent* agent : agents_) agent->after_step(dt);
}

std::optional<NavSample> NavMesh::sample_position(Vec3 point, float max_distance) {
  return current_world().service<NavigationService>().mesh().sample_position(point, max_distance);
}

NavBakeResult NavMesh::bake(const std::filesystem::path& dir, std::string& error) {
  return current_world().service<NavigationService>().bake(dir, error);
}

}  // namespace eng
