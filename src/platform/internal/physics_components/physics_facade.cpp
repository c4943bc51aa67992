/*
 * Answers the public physics queries by passing them to the current world's PhysicsService and
 * turning its hits into hits that name a Collider. Casts first bring the colliders up to date with
 * the transforms, while the gravity calls go straight to the 3D world.
 */
#include "platform/physics.h"

#include "platform/internal/physics_components/physics_service.h"
#include "platform/internal/world.h"

namespace eng {

namespace {

// Without the sync, a cast made right after a script moved an object would test the collider's old
// place. It costs little when no transform was written since the last sync.
PhysicsService& synced_service() {
  PhysicsService& service = current_world().service<PhysicsService>();
  service.sync_transforms();
  return service;
}

RayQuery query(Vec3 origin, Vec3 direction, float max_distance, uint32_t mask) {
  RayQuery q;
  q.origin = origin;
  q.direction = direction;
  q.max_distance = max_distance;
  q.layer_mask = mask;
  return q;
}

// A hit whose owner no longer leads to a collider is reported as no hit, so the collider in a
// returned hit is never null.
std::optional<RaycastHit> public_hit(const PhysicsService& service, const std::optional<ColliderRayHit>& hit) {
  if (!hit) return std::nullopt;
  Collider* collider = service.collider_of(hit->owner);
  if (!collider) return std::nullopt;
  return RaycastHit{hit->point, hit->normal, hit->distance, collider};
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float max_distance, uint32_t layer_mask) {
  PhysicsService& service = synced_service();
  return public_hit(service, service.world3d().raycast(query(origin, direction, max_distance, layer_mask)));
}

// Keeps the order in which the world returns the hits and leaves out those without a collider.
std::vector<RaycastHit> Physics::raycast_all(Vec3 origin, Vec3 direction, float max_distance, uint32_t layer_mask) {
  PhysicsService& service = synced_service();
  std::vector<RaycastHit> out;
  for (const ColliderRayHit& hit : service.world3d().raycast_all(query(origin, direction, max_distance, layer_mask)))
    if (auto h = public_hit(service, hit)) out.push_back(*h);
  return out;
}

std::optional<RaycastHit> Physics::sphere_cast(Vec3 origin, float radius, Vec3 direction, float max_distance,
                                               uint32_t layer_mask) {
  PhysicsService& service = synced_service();
  return public_hit(service, service.world3d().sphere_cast(query(origin, direction, max_distance, layer_mask), radius));
}

Vec3 Physics::gravity() { return current_world().service<PhysicsService>().world3d().gravity(); }
void Physics::set_gravity(Vec3 gravity) { current_world().service<PhysicsService>().world3d().set_gravity(gravity); }

}  // namespace eng
