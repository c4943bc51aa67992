#pragma once
// Plain values that physics queries and contact passes hand to game code. Colliders are named by a
// small generation-checked id; `owner` is an opaque value the engine attaches to each collider (its
// component), passed back untouched.
#include <cstdint>
#include <functional>

#include "platform/math.h"

namespace eng {

struct ColliderId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = none
  bool operator==(const ColliderId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

// Layer masks: bit n selects layer n. The default mask leaves out layer 2, the layer that ray casts
// ignore by default.
// The mask that selects one layer (0..31); other values select nothing.
constexpr uint32_t layer_mask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr uint32_t kDefaultLayers = kAllLayers & ~layer_mask(kIgnoreRaycastLayer);

struct ColliderRayHit {
  ColliderId collider;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  uint64_t owner = 0;
};

enum class ForceMode {
  Force,           // mass-scaled, applied over one step (N)
  Acceleration,    // mass-independent, applied over one step (m/s^2)
  Impulse,         // mass-scaled, applied at once (N*s)
  VelocityChange,  // mass-independent, applied at once (m/s)
};

// Which sides of a character controller touched something during its last move.
enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool has(CollisionFlags flags, CollisionFlags bit) { return (flags & bit) != CollisionFlags::None; }

// One contact met by a character controller during a move.
struct ControllerHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  Vec3 move_direction{0, 0, 0};  // direction of the motion segment that met the contact
  float move_length = 0;         // length of the motion still to go when the contact was met
  ColliderId collider;
  uint64_t owner = 0;
};

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

// A contact pass event for the pair (a, b). For collisions, `normal` points from b towards a and
// `relative_velocity` is a's velocity minus b's; trigger events leave the three vectors zero.
struct ContactEvent {
  ContactKind kind = ContactKind::TriggerEnter;
  ColliderId a;
  ColliderId b;
  uint64_t owner_a = 0;
  uint64_t owner_b = 0;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  Vec3 relative_velocity{0, 0, 0};
};

enum class Trigger2DKind { Enter, Exit };

struct Trigger2DEvent {
  Trigger2DKind kind = Trigger2DKind::Enter;
  ColliderId a;  // ids from the 2D trigger world
  ColliderId b;
  uint64_t owner_a = 0;
  uint64_t owner_b = 0;
};

}  // namespace eng

template <>
struct std::hash<eng::ColliderId> {
  size_t operator()(const eng::ColliderId& id) const noexcept {
    return (static_cast<size_t>(id.generation) << 32) ^ id.index;
  }
};
