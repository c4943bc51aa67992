#pragma once
// The Bullet side of PhysicsWorld, shared by its source files.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/internal/physics/physics_world.h"

namespace eng {

inline btVector3 to_bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 to_vec(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion to_bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat to_quat(const btQuaternion& q) { return Quat{float(q.w()), float(q.x()), float(q.y()), float(q.z())}; }

// A shape built for one scale, with what it needs kept alive beside it.
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> mesh_arrays;
  std::vector<btScalar> mesh_vertices;
  std::vector<int> mesh_indices;
  Vec3 offset{0, 0, 0};  // scaled shape centre in the pose's rotated frame
};

// Builds the Bullet shape of `shape` under `scale`; faults on a malformed mesh.
BuiltShape build_shape(const ShapeDesc& shape, Vec3 scale);
// Whether a world point lies strictly inside a convex collider (meshes have no inside).
bool contains(const ShapeDesc& shape, Vec3 scale, const btTransform& object_transform, const btVector3& point);

struct BodyState {
  BodyDesc desc;
  bool frozen_rotation = false;
  Vec3 velocity_before_step{0, 0, 0};  // what contacts of the step report: the velocity at impact
};

struct ControllerState {
  ControllerDesc desc;  // its capsule is the collider's shape, always upright
  CollisionFlags flags = CollisionFlags::None;
  Vec3 velocity{0, 0, 0};
  std::vector<ControllerHit> hit_storage;  // kept between moves, so that a steady move allocates nothing
};

struct ColliderRecord {
  uint32_t generation = 0;
  bool alive = false;
  ShapeDesc shape;
  Pose pose;
  int layer = 0;
  bool is_trigger = false;
  bool enabled = true;
  uint64_t owner = 0;
  bool ghost = false;
  BuiltShape built;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody when `body` is set
  std::optional<BodyState> body;
  std::optional<ControllerState> controller;
  std::vector<uint32_t> joints;  // joint slots touching this collider
  bool in_world = false;

  btRigidBody* rigid() const { return object ? btRigidBody::upcast(object.get()) : nullptr; }
  bool moves() const { return body.has_value() || controller.has_value(); }
  bool dynamic() const { return body && !body->desc.is_kinematic; }
};

struct JointRecord {
  uint32_t generation = 0;
  bool alive = false;
  std::unique_ptr<btTypedConstraint> constraint;
  uint32_t a = 0, b = 0;
};

struct PairState {
  ColliderId a, b;
  bool trigger = false;
  Vec3 point{0, 0, 0}, normal{0, 0, 0}, relative_velocity{0, 0, 0};
};

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const std::vector<ColliderRecord>& colliders) : colliders_(colliders) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

 private:
  const std::vector<ColliderRecord>& colliders_;
};

struct PhysicsWorld::Impl {
  std::vector<ColliderRecord> colliders;
  std::vector<uint32_t> free_colliders;
  std::vector<JointRecord> joints;
  std::vector<uint32_t> free_joints;

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter{colliders};

  // Pairs touching after the last step, by index pair in key order, and the step's own list: the
  // two swap after each step, so that a step reuses their storage.
  std::vector<std::pair<uint64_t, PairState>> touching, touching_now;
  std::vector<ContactEvent> events;

  Impl();
  ColliderRecord& get(ColliderId id);
  const ColliderRecord& get(ColliderId id) const;
  ColliderRecord& body_of(ColliderId id);  // faults without a body
  const ColliderRecord& body_of(ColliderId id) const;
  ColliderRecord& controller_of(ColliderId id);
  const ColliderRecord& controller_of(ColliderId id) const;
  ColliderId id_of(uint32_t index) const { return {index, colliders[index].generation}; }
  const ColliderRecord* record_of(const btCollisionObject* object) const;

  btTransform object_transform(const ColliderRecord& c) const;
  void rebuild_object(uint32_t index);  // after a change of shape, body or kind
  void insert(uint32_t index);
  void withdraw(uint32_t index);
  void drop_pairs(uint32_t index);
  void remove_joint(uint32_t slot);
  void contact_pass();
  float ray_extent(const btVector3& origin) const;  // a length that reaches past every collider
};

}  // namespace eng
