/*
 * Ties an agent component to the scene's navigation world, which holds its path and motion, while
 * the component keeps the settings and an id. Entering and leaving the world adds it to and
 * removes it from the navigation service. place() obtains the id, and after_step() copies the
 * simulated position back to the transform. The stop flag and the wanted destination are kept here
 * too, so that place() can apply them to a new agent.
 */
#include "platform/internal/navigation/navigation_service.h"
#include "platform/internal/world.h"
#include "platform/navigation.h"
#include "platform/reflect.h"
#include "platform/transform.h"

namespace eng {

ENG_REGISTER_TYPE(NavMeshAgent, Component) {
  ENG_FIELD(speed);
  ENG_FIELD(angular_speed);
  ENG_FIELD(acceleration);
  ENG_FIELD(stopping_distance);
  ENG_FIELD(auto_braking);
  ENG_FIELD(radius);
  ENG_FIELD(height);
  ENG_METHOD(reset_path);
}

namespace {

NavigationWorld& scene_mesh() { return current_world().service<NavigationService>().mesh(); }

}  // namespace

// A snapshot of the fields: changing one later does not alter parameters already handed out.
NavAgentParams NavMeshAgent::params() const {
  NavAgentParams p;
  p.radius = radius;
  p.height = height;
  p.speed = speed;
  p.acceleration = acceleration;
  p.angular_speed = angular_speed;
  p.stopping_distance = stopping_distance;
  p.auto_braking = auto_braking;
  return p;
}

// On failure the id is left as it was. On success the transform moves to the position the
// navigation world reports, and a stop requested earlier is applied again. The wanted destination
// is sent again only when the mesh has just been built.
void NavMeshAgent::place(bool mesh_just_built) {
  NavigationWorld& world = scene_mesh();
  std::string error;
  const auto id = world.add_agent(transform().position(), params(), &error);
  if (!id) {
    // Without a mesh there is nothing to say; the scene has no navigation.
    if (world.has_mesh())
      current_world().log().warning("NavMeshAgent", "'" + name() + "' is not on the navigation mesh" +
                                                        (error.empty() ? "" : ": " + error));
    return;
  }
  id_ = *id;
  if (auto p = world.position(id_)) transform().set_position(*p);
  if (stopped_) world.stop(id_);
  if (wanted_destination_ && mesh_just_built) world.set_destination(id_, *wanted_destination_);
}

void NavMeshAgent::on_world_enter() { current_world().service<NavigationService>().add_agent(*this); }
void NavMeshAgent::on_world_exit() { current_world().service<NavigationService>().remove_agent(*this); }

bool NavMeshAgent::is_on_nav_mesh() const { return id_ && scene_mesh().contains(id_); }

bool NavMeshAgent::set_destination(Vec3 point) {
  NavigationWorld& world = scene_mesh();
  if (!id_) {
    current_world().log().warning("NavMeshAgent", "'" + name() +
                                                      "': set_destination needs an active agent on a navigation mesh");
    return false;
  }
  if (!world.set_destination(id_, point)) return false;
  // Stored only once the point is accepted, so a refused one leaves the earlier wish in place.
  wanted_destination_ = point;
  return true;
}

// Falls back to the agent's own position when it has no id or no destination.
Vec3 NavMeshAgent::destination() const {
  if (id_)
    if (auto d = scene_mesh().destination(id_)) return *d;
  return transform().position();
}

// 0 is also the answer without an agent, so it does not prove arrival by itself.
float NavMeshAgent::remaining_distance() const { return id_ ? scene_mesh().remaining_distance(id_).value_or(0) : 0; }
bool NavMeshAgent::path_pending() const { return id_ && scene_mesh().path_pending(id_).value_or(false); }
bool NavMeshAgent::has_path() const { return id_ && scene_mesh().has_path(id_).value_or(false); }
Vec3 NavMeshAgent::velocity() const { return id_ ? scene_mesh().velocity(id_).value_or(Vec3{0, 0, 0}) : Vec3{0, 0, 0}; }

void NavMeshAgent::set_is_stopped(bool stopped) {
  // Kept even without an id, so that place() can apply it later.
  stopped_ = stopped;
  if (!id_) return;
  if (stopped)
    scene_mesh().stop(id_);
  else
    scene_mesh().resume(id_);
}

bool NavMeshAgent::warp(Vec3 position) {
  // Cleared before the warp is tried, so the old destination is dropped even if the warp fails.
  wanted_destination_.reset();
  NavigationWorld& world = scene_mesh();
  if (!id_ || !world.warp(id_, position)) return false;
  if (auto p = world.position(id_)) transform().set_position(*p);
  return true;
}

void NavMeshAgent::reset_path() {
  wanted_destination_.reset();
  if (id_) scene_mesh().reset_path(id_);
}

void NavMeshAgent::after_step(float dt) {
  NavigationWorld& world = scene_mesh();
  if (!id_) return;
  if (auto p = world.position(id_)) transform().set_position(*p);
  const Vec3 v = world.velocity(id_).value_or(Vec3{0, 0, 0});
  // Dropping the vertical part keeps the agent upright on slopes.
  const Vec3 flat{v.x, 0, v.z};
  // Almost at rest the agent keeps its facing; for a zero vector look_rotation would return the
  // identity and turn it away.
  if (magnitude(flat) < 1e-3f) return;
  const Quat facing = look_rotation(flat);
  // The limit is in degrees: an angular speed of 120 and a dt of 0.02 allow 2.4 per step.
  transform().set_rotation(rotate_towards(transform().rotation(), facing, angular_speed * dt));
}

}  // namespace eng
