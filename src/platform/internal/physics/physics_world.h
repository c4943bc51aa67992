#pragma once
// The 3D physics world: colliders, rigid bodies, joints, contact events, queries and character
// controllers over Bullet. It knows nothing of scene objects; the engine maps its components onto
// collider ids and passes an opaque owner value that comes back in hits and events. No Bullet type
// shows here.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/physics_types.h"

namespace eng {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

struct BoxShape {
  Vec3 size{1, 1, 1};
  Vec3 center{0, 0, 0};
};
struct SphereShape {
  float radius = 0.5f;
  Vec3 center{0, 0, 0};
};
// `height` is the whole length tip to tip along `direction`; it never goes below 2 * radius.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2;
  CapsuleAxis direction = CapsuleAxis::Y;
  Vec3 center{0, 0, 0};
};
// Static only. Triangles are one-sided for queries: the front face is clockwise seen from the front.
struct MeshShape {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
};
using ShapeDesc = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

struct Pose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};  // lossy scale: applied to the shape's sizes
};

struct ColliderDesc {
  ShapeDesc shape = BoxShape{};
  Pose pose;
  int layer = 0;  // 0..31
  bool is_trigger = false;
  bool enabled = true;
  uint64_t owner = 0;
  // A ghost stands in for the shape of a body that has no collider: the body moves, but nothing
  // pairs with it and no query or controller sweep meets it.
  bool ghost = false;
};

struct BodyDesc {
  float mass = 1;
  float drag = 0;          // v *= 1 / (1 + drag * dt) each step
  float angular_drag = 0.05f;
  bool use_gravity = true;
  bool is_kinematic = false;
  bool continuous = false;  // swept collision against tunnelling for fast bodies
};

struct ControllerDesc {
  float radius = 0.5f;
  float height = 2;
  Vec3 center{0, 0, 0};
  float step_offset = 0.3f;
  float slope_limit = 45;  // degrees
  float skin_width = 0.08f;
  float min_move_distance = 0.001f;
  int layer = 0;
  uint64_t owner = 0;
};

// Anchors are in each body's local space (unscaled, relative to its pose position). Angles in
// degrees. A cone-twist joint's cone axis and a hinge's axis are `axis` in body a's local space.
struct ConeTwistJointDesc {
  Vec3 anchor_a{0, 0, 0};
  Vec3 anchor_b{0, 0, 0};
  Vec3 axis{0, 1, 0};
  float swing_limit = 30;
  float twist_limit = 20;
};
struct HingeJointDesc {
  Vec3 anchor_a{0, 0, 0};
  Vec3 anchor_b{0, 0, 0};
  Vec3 axis{1, 0, 0};
  float lower_limit = -45;
  float upper_limit = 45;
};
struct JointId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const JointId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

struct RayQuery {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // need not be normalised; a zero direction reports nothing
  float max_distance = std::numeric_limits<float>::infinity();
  uint32_t layer_mask = kDefaultLayers;
  bool hit_triggers = true;
};

using ControllerHitCallback = std::function<void(const ControllerHit&)>;

// What a rigid body is doing: its pose after the last step and its velocities.
struct BodyMotion {
  Pose pose;
  Vec3 velocity{0, 0, 0};
  Vec3 angular_velocity{0, 0, 0};  // radians per second
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Colliders. Every call taking an id faults on an id that is none or stale.
  ColliderId add_collider(const ColliderDesc& desc);
  void remove(ColliderId id);  // removes its body, joints and controller too
  bool alive(ColliderId id) const;
  // Moves a collider at once (queries see it before the next step); a body is teleported, keeping
  // its velocity, or for a kinematic body moved smoothly to the pose over the next step.
  void set_pose(ColliderId id, const Pose& pose);
  Pose pose(ColliderId id) const;  // bodies: the pose after the last step
  void set_enabled(ColliderId id, bool enabled);
  bool enabled(ColliderId id) const;
  void set_trigger(ColliderId id, bool is_trigger);
  bool is_trigger(ColliderId id) const;
  void set_layer(ColliderId id, int layer);
  int layer(ColliderId id) const;
  uint64_t owner(ColliderId id) const;

  // Rigid bodies, attached to a collider that is not a mesh.
  void add_body(ColliderId id, const BodyDesc& desc);
  bool has_body(ColliderId id) const;
  void remove_body(ColliderId id);
  void set_mass(ColliderId id, float mass);
  float mass(ColliderId id) const;
  void set_drag(ColliderId id, float drag);
  float drag(ColliderId id) const;
  void set_angular_drag(ColliderId id, float angular_drag);
  float angular_drag(ColliderId id) const;
  void set_use_gravity(ColliderId id, bool use_gravity);
  bool use_gravity(ColliderId id) const;
  void set_kinematic(ColliderId id, bool is_kinematic);
  bool is_kinematic(ColliderId id) const;
  void set_continuous(ColliderId id, bool continuous);
  void set_velocity(ColliderId id, Vec3 velocity);
  Vec3 velocity(ColliderId id) const;
  void set_angular_velocity(ColliderId id, Vec3 radians_per_second);
  Vec3 angular_velocity(ColliderId id) const;
  // A body with frozen rotation is turned by nothing but set_pose.
  void set_freeze_rotation(ColliderId id, bool frozen);
  void add_force(ColliderId id, Vec3 force, ForceMode mode = ForceMode::Force);
  void add_torque(ColliderId id, Vec3 torque, ForceMode mode = ForceMode::Force);
  void wake_up(ColliderId id);
  bool is_sleeping(ColliderId id) const;
  // Every rigid body, in the order of its collider's slot (the state hash reads them).
  void for_each_body(const std::function<void(const BodyMotion&)>& visit) const;

  // Joints between two bodies; removed with either body.
  JointId add_cone_twist_joint(ColliderId a, ColliderId b, const ConeTwistJointDesc& desc);
  JointId add_hinge_joint(ColliderId a, ColliderId b, const HingeJointDesc& desc);
  void remove_joint(JointId id);
  bool alive(JointId id) const;

  // Character controllers: an upright capsule collider of their own, at `position` (the object's
  // position; the capsule sits at position + center).
  ColliderId add_controller(const ControllerDesc& desc, Vec3 position);
  // Collide-and-slide by `motion` over `dt` seconds; contacts met reach `on_hit` during the call.
  CollisionFlags move(ColliderId controller, Vec3 motion, float dt, const ControllerHitCallback& on_hit = {});
  CollisionFlags collision_flags(ColliderId controller) const;
  bool is_grounded(ColliderId controller) const;  // Below in the last move
  Vec3 controller_velocity(ColliderId controller) const;  // displacement of the last move / its dt
  ControllerDesc controller_desc(ColliderId controller) const;
  void set_controller_desc(ColliderId controller, const ControllerDesc& desc);

  // Simulation.
  void set_gravity(Vec3 gravity);
  Vec3 gravity() const;
  // One fixed step; afterwards contact_events() holds the events of this step's contact pass.
  void step(float dt);
  const std::vector<ContactEvent>& contact_events() const;

  // Queries. A collider reports at most one hit (its nearest); a ray starting inside a collider
  // does not report it.
  std::optional<ColliderRayHit> raycast(const RayQuery& ray) const;
  std::vector<ColliderRayHit> raycast_all(const RayQuery& ray) const;  // in no promised order
  std::optional<ColliderRayHit> sphere_cast(const RayQuery& ray, float radius) const;
  std::vector<ColliderId> overlap_sphere(Vec3 center, float radius, uint32_t layer_mask = kAllLayers,
                                         bool hit_triggers = true) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
