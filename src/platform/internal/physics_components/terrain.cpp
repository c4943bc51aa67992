/*
 * Treats the world as having terrain when an in-world collider's object passes the terrain name
 * test, and casts the downward ray only then.
 */
#include "platform/terrain.h"

#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace eng {

bool Terrain::present() {
  for (const Collider* collider : Engine::current().find_objects_of_type<Collider>())
    if (collider->in_world() && is_terrain_name(collider->game_object().name())) return true;
  return false;
}

std::optional<RaycastHit> Terrain::ground_below(Vec3 position) {
  if (!present()) return std::nullopt;
  return Physics::raycast(position, -vec3::up);
}

}  // namespace eng
