#pragma once
// The physics facade of the current engine: ray and sphere casts against the colliders of the
// scene as their transforms stand now, layer masks and gravity.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/collider.h"
#include "platform/math.h"
#include "platform/physics_types.h"

namespace eng {

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody() const { return collider->attached_rigidbody(); }
  Transform& transform() const { return collider->transform(); }
  GameObject& game_object() const { return collider->game_object(); }
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The nearest hit. Triggers are included; a collider that holds the origin is not reported; a
  // zero direction reports nothing. Each collider reports at most one hit.
  static std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float max_distance = kInfinity,
                                           uint32_t layer_mask = kDefaultLayers);
  // Every collider the ray meets, each once (its nearest point), in no promised order.
  static std::vector<RaycastHit> raycast_all(Vec3 origin, Vec3 direction, float max_distance = kInfinity,
                                             uint32_t layer_mask = kDefaultLayers);
  // The nearest collider a sphere of `radius` meets moving along the ray; what it touches at its
  // start is not reported.
  static std::optional<RaycastHit> sphere_cast(Vec3 origin, float radius, Vec3 direction,
                                               float max_distance = kInfinity,
                                               uint32_t layer_mask = kDefaultLayers);
  static Vec3 gravity();
  static void set_gravity(Vec3 gravity);
};

}  // namespace eng
