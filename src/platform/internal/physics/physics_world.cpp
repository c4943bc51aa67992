// Colliders, rigid bodies and the simulation step of PhysicsWorld.
#include "platform/internal/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/fault.h"
#include "platform/internal/physics/world_state.h"

namespace eng {

namespace {

// The bound keeps the shift 1u << layer, used in insert and set_layer, within a 32-bit group mask:
// layer 0 gives bit 0, layer 31 the top bit.
void check_layer(int layer) {
  if (layer < 0 || layer > 31) fault("physics layer " + std::to_string(layer) + " outside 0..31");
}

// Bullet shows triggers to the narrowphase but keeps them out of the solver.
void apply_trigger_flag(btCollisionObject& object, bool is_trigger) {
  // The trigger bit is cleared first and set again only if wanted, so the static or kinematic bit
  // stored in the same word survives. In the same way apply_body_settings masks out only those two
  // bits and leaves this one alone.
  int flags = object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
}

// Settings of a rigid body that may change while it lives; the body is out of the world meanwhile.
void apply_body_settings(ColliderRecord& c, Vec3 gravity) {
  // The flags are worked out here but written only after setMassProps, because Bullet marks a body
  // of zero mass as static there. Writing them afterwards leaves a kinematic body with the
  // kinematic flag alone.
  btRigidBody& rb = *c.rigid();
  const BodyDesc& d = c.body->desc;
  int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  btVector3 inertia(0, 0, 0);
  if (d.is_kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setMassProps(0, inertia);
    rb.setActivationState(DISABLE_DEACTIVATION);
  } else {
    // Bullet takes mass 0 to mean immovable, so a dynamic body given 0 is simulated with a tiny
    // mass instead. The stored desc keeps the caller's number, and that is what mass() returns.
    const float mass = std::max(d.mass, 1e-7f);
    rb.getCollisionShape()->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    // A body that was kinematic still has DISABLE_DEACTIVATION, which setActivationState would
    // refuse to replace. Forcing the state lets the body fall asleep again once it is dynamic.
    rb.forceActivationState(ACTIVE_TAG);
  }
  rb.setCollisionFlags(flags);
  rb.updateInertiaTensor();
  rb.setDamping(0, 0);  // drag is applied by the world with its own formula
  // Bullet overwrites a dynamic body's own gravity with the world's when it is added, unless this
  // flag is set. A body without gravity therefore needs both the flag and the zero vector below.
  // setGravity scales by the mass, so it has to follow setMassProps.
  int body_flags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (!d.use_gravity) body_flags |= BT_DISABLE_WORLD_GRAVITY;
  rb.setFlags(body_flags);
  rb.setGravity(d.use_gravity ? to_bt(gravity) : btVector3(0, 0, 0));
  rb.setAngularFactor(c.body->frozen_rotation ? 0.0f : 1.0f);
  // Both sizes follow from half the thinnest side of the shape's box. With a thinnest side of 0.4
  // the half is 0.2, so the sweep starts once a step moves the body more than 0.1, and it uses a
  // sphere of radius 0.16. Zero for both turns the sweep off.
  if (d.continuous) {
    btVector3 lo, hi;
    rb.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    const float smallest = float(std::min({extent.x(), extent.y(), extent.z()})) * 0.5f;
    rb.setCcdMotionThreshold(smallest * 0.5f);
    rb.setCcdSweptSphereRadius(smallest * 0.8f);
  } else {
    rb.setCcdMotionThreshold(0);
    rb.setCcdSweptSphereRadius(0);
  }
}

}  // namespace

// ---- Impl ----

PhysicsWorld::Impl::Impl() {
  world.setGravity(btVector3(0, -9.81f, 0));
  // With a callback installed, Bullet asks it instead of comparing group and mask bits. Pairs are
  // thus decided by PairFilter, not by the layer groups that insert hands over.
  world.getPairCache()->setOverlapFilterCallback(&filter);
}

ColliderRecord& PhysicsWorld::Impl::get(ColliderId id) {
  return const_cast<ColliderRecord&>(static_cast<const Impl*>(this)->get(id));
}

// An id holds only while its slot is in use and the generation matches. If a slot at generation 3
// is removed and used again it becomes 4, and ids carrying 3 are turned away here instead of
// reaching the new collider.
const ColliderRecord& PhysicsWorld::Impl::get(ColliderId id) const {
  if (!id || id.index >= colliders.size() || !colliders[id.index].alive ||
      colliders[id.index].generation != id.generation)
    fault("physics: collider id " + std::to_string(id.index) + "/" + std::to_string(id.generation) +
          " is none or destroyed");
  return colliders[id.index];
}

ColliderRecord& PhysicsWorld::Impl::body_of(ColliderId id) {
  return const_cast<ColliderRecord&>(static_cast<const Impl*>(this)->body_of(id));
}

const ColliderRecord& PhysicsWorld::Impl::body_of(ColliderId id) const {
  const ColliderRecord& c = get(id);
  if (!c.body) fault("physics: collider " + std::to_string(id.index) + " has no rigid body");
  return c;
}

ColliderRecord& PhysicsWorld::Impl::controller_of(ColliderId id) {
  return const_cast<ColliderRecord&>(static_cast<const Impl*>(this)->controller_of(id));
}

const ColliderRecord& PhysicsWorld::Impl::controller_of(ColliderId id) const {
  const ColliderRecord& c = get(id);
  if (!c.controller) fault("physics: collider " + std::to_string(id.index) + " is not a character controller");
  return c;
}

// Maps a Bullet object back to its record through the user index set in rebuild_object. An index
// out of range, such as Bullet's default of -1, gives null, and so does a slot that now holds a
// different object.
const ColliderRecord* PhysicsWorld::Impl::record_of(const btCollisionObject* object) const {
  const int index = object->getUserIndex();
  if (index < 0 || static_cast<size_t>(index) >= colliders.size()) return nullptr;
  const ColliderRecord& c = colliders[static_cast<size_t>(index)];
  return c.alive && c.object.get() == object ? &c : nullptr;
}

// The shape's offset is turned with the pose to find the object's origin; pose() undoes this. A
// controller ignores the pose's rotation, so its capsule stays upright.
btTransform PhysicsWorld::Impl::object_transform(const ColliderRecord& c) const {
  const Quat rotation = c.controller ? kIdentity : c.pose.rotation;
  const Vec3 origin = c.pose.position + rotation * c.built.offset;
  return btTransform(to_bt(rotation), to_bt(origin));
}

// Does nothing for an object already in the world or disabled, so callers may call it freely.
// Bullet consults PairFilter while adding, so the user index and the record's flags must be set
// before this runs.
void PhysicsWorld::Impl::insert(uint32_t index) {
  ColliderRecord& c = colliders[index];
  if (c.in_world || !c.enabled) return;
  const int group = static_cast<int>(1u << c.layer);
  if (btRigidBody* rb = c.rigid())
    world.addRigidBody(rb, group, btBroadphaseProxy::AllFilter);
  else
    world.addCollisionObject(c.object.get(), group, btBroadphaseProxy::AllFilter);
  c.in_world = true;
}

// Also forgets the collider's touching pairs, so the next contact pass sends no exit for them, and
// a pair that touches again after reinsertion starts with enter. An exit event reads the owners
// from the slots, which may hold another collider by then.
void PhysicsWorld::Impl::withdraw(uint32_t index) {
  ColliderRecord& c = colliders[index];
  if (!c.in_world) return;
  if (btRigidBody* rb = c.rigid())
    world.removeRigidBody(rb);
  else
    world.removeCollisionObject(c.object.get());
  c.in_world = false;
  drop_pairs(index);
}

// A pair's key holds the lower slot index in its upper 32 bits and the higher one in its lower 32.
// Slots 2 and 5 give 2 << 32 | 5, so both halves must be compared.
void PhysicsWorld::Impl::drop_pairs(uint32_t index) {
  std::erase_if(touching, [index](const auto& entry) {
    return uint32_t(entry.first >> 32) == index || uint32_t(entry.first) == index;
  });
}

// Replaces the Bullet object, needed when a collider gains or loses a body because the object's
// class differs. The old object must leave the world first, and its joints must go too, since
// their constraints refer to the old rigid body. Joints are not recreated.
void PhysicsWorld::Impl::rebuild_object(uint32_t index) {
  ColliderRecord& c = colliders[index];
  withdraw(index);
  while (!c.joints.empty()) remove_joint(c.joints.back());
  // Motion is carried over from a former rigid body. It stays zero if there was no object or it
  // was a plain collision object, and a kinematic body does not receive it.
  btVector3 velocity(0, 0, 0), angular(0, 0, 0);
  if (const btRigidBody* old = c.object ? btRigidBody::upcast(c.object.get()) : nullptr) {
    velocity = old->getLinearVelocity();
    angular = old->getAngularVelocity();
  }
  if (c.body) {
    // The mass of 1 is only a placeholder that apply_body_settings replaces at once. Without a
    // motion state, the body's transform is read from and written to the object itself.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, c.built.shape.get());
    auto rb = std::make_unique<btRigidBody>(info);
    c.object = std::move(rb);
    apply_body_settings(c, to_vec(world.getGravity()));
    if (!c.body->desc.is_kinematic) {
      c.rigid()->setLinearVelocity(velocity);
      c.rigid()->setAngularVelocity(angular);
    }
  } else {
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.built.shape.get());
    if (c.controller) {
      c.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      c.object->setActivationState(DISABLE_DEACTIVATION);
    } else {
      c.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
  }
  apply_trigger_flag(*c.object, c.is_trigger);
  c.object->setUserIndex(static_cast<int>(index));
  c.object->setWorldTransform(object_transform(c));
  // Bullet derives a kinematic body's velocity from the gap between this pose and the world
  // transform. Making them equal keeps a new body from seeming to jump from the origin in its
  // first step.
  c.object->setInterpolationWorldTransform(object_transform(c));
  insert(index);
}

// The constraint has to leave the world before it is destroyed. The slot is erased from both
// bodies' lists, which is what ends the loops that call this until a list is empty. The generation
// stays, so add_joint can raise it on reuse.
void PhysicsWorld::Impl::remove_joint(uint32_t slot) {
  JointRecord& j = joints[slot];
  world.removeConstraint(j.constraint.get());
  for (uint32_t side : {j.a, j.b}) std::erase(colliders[side].joints, slot);
  j.constraint.reset();
  j.alive = false;
  free_joints.push_back(slot);
}

// Gives a length that reaches past everything in the broadphase from the origin, whatever the
// direction: the distance to the box's centre, plus half its diagonal, plus 1. From 20 away, a box
// with a diagonal of 10 gives 20 + 5 + 1 = 26. An inverted box gives 1.
float PhysicsWorld::Impl::ray_extent(const btVector3& origin) const {
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  if (lo.x() > hi.x()) return 1;
  const btVector3 center = (lo + hi) * 0.5f;
  return float((origin - center).length() + (hi - lo).length() * 0.5f) + 1;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  auto record = [this](btBroadphaseProxy* p) -> const ColliderRecord* {
    const int index = static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex();
    if (index < 0 || static_cast<size_t>(index) >= colliders_.size()) return nullptr;
    return &colliders_[static_cast<size_t>(index)];
  };
  const ColliderRecord* a = record(p0);
  const ColliderRecord* b = record(p1);
  if (!a || !b || a->ghost || b->ghost) return false;
  // Trigger contacts need something that moves on one side; collisions need a dynamic body.
  if (a->is_trigger || b->is_trigger) return a->moves() || b->moves();
  return a->dynamic() || b->dynamic();
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Constraints refer to rigid bodies, so joints go first. The colliders then leave the world while
// their objects still exist.
PhysicsWorld::~PhysicsWorld() {
  for (uint32_t slot = 0; slot < impl_->joints.size(); ++slot)
    if (impl_->joints[slot].alive) impl_->remove_joint(slot);
  for (uint32_t index = 0; index < impl_->colliders.size(); ++index)
    if (impl_->colliders[index].alive) impl_->withdraw(index);
}

ColliderId PhysicsWorld::add_collider(const ColliderDesc& desc) {
  check_layer(desc.layer);
  // The layer check and the shape come before a slot is taken, so an exception from either would
  // leave the free list and the records as they were.
  BuiltShape built = build_shape(desc.shape, desc.pose.scale);
  uint32_t index;
  if (!impl_->free_colliders.empty()) {
    index = impl_->free_colliders.back();
    impl_->free_colliders.pop_back();
  } else {
    index = static_cast<uint32_t>(impl_->colliders.size());
    impl_->colliders.emplace_back();
  }
  // This reference is taken after emplace_back, which may move the records. A reference held from
  // before an add_collider call must not be used after it.
  ColliderRecord& c = impl_->colliders[index];
  c.generation += 1;
  c.alive = true;
  c.shape = desc.shape;
  c.pose = desc.pose;
  c.layer = desc.layer;
  c.is_trigger = desc.is_trigger;
  c.enabled = desc.enabled;
  c.owner = desc.owner;
  c.ghost = desc.ghost;
  c.built = std::move(built);
  impl_->rebuild_object(index);
  return impl_->id_of(index);
}

// The object leaves the world and its joints are destroyed before the record is reset, because the
// reset frees the object. The generation is carried over; otherwise a reused slot could match an
// old id.
void PhysicsWorld::remove(ColliderId id) {
  ColliderRecord& c = impl_->get(id);
  impl_->withdraw(id.index);
  while (!c.joints.empty()) impl_->remove_joint(c.joints.back());
  const uint32_t generation = c.generation;
  c = ColliderRecord{};
  c.generation = generation;
  impl_->free_colliders.push_back(id.index);
}

bool PhysicsWorld::alive(ColliderId id) const {
  return id && id.index < impl_->colliders.size() && impl_->colliders[id.index].alive &&
         impl_->colliders[id.index].generation == id.generation;
}

void PhysicsWorld::set_pose(ColliderId id, const Pose& new_pose) {
  ColliderRecord& c = impl_->get(id);
  Pose pose = new_pose;
  if (c.controller) pose.scale = c.pose.scale;  // a controller's capsule keeps its own size
  const bool rescale = pose.scale != c.pose.scale;
  c.pose = pose;
  if (rescale) {
    const bool was_in_world = c.in_world;
    impl_->withdraw(id.index);
    // The object still points to the old shape until setCollisionShape, so the old one is kept
    // alive to the end of this block.
    BuiltShape old = std::move(c.built);
    c.built = build_shape(c.shape, pose.scale);
    c.object->setCollisionShape(c.built.shape.get());
    if (c.body) apply_body_settings(c, gravity());
    if (was_in_world) impl_->insert(id.index);
  }
  const btTransform t = impl_->object_transform(c);
  c.object->setWorldTransform(t);
  // A kinematic body keeps its previous interpolation pose, from which the step derives its velocity.
  if (!(c.body && c.body->desc.is_kinematic)) c.object->setInterpolationWorldTransform(t);
  if (c.dynamic()) c.object->activate(true);
  // insert above still worked with the former transform, and a move without rescaling does not
  // touch the broadphase at all. Refreshing the box lets queries made before the next step find
  // the collider in its new place.
  if (c.in_world) impl_->world.updateSingleAabb(c.object.get());
}

// The simulation moves dynamic bodies without writing to c.pose, so position and rotation are read
// from Bullet and the offset is taken off again. Unrotated, an origin at height 5 with an offset
// of 1 gives a position at height 4. Scale comes from the record.
Pose PhysicsWorld::pose(ColliderId id) const {
  const ColliderRecord& c = impl_->get(id);
  if (!c.dynamic()) return c.pose;
  const btTransform& t = c.object->getWorldTransform();
  Pose p = c.pose;
  p.rotation = to_quat(t.getRotation());
  p.position = to_vec(t.getOrigin()) - p.rotation * c.built.offset;
  return p;
}

void PhysicsWorld::set_enabled(ColliderId id, bool enabled) {
  ColliderRecord& c = impl_->get(id);
  if (c.enabled == enabled) return;
  c.enabled = enabled;
  if (enabled) {
    impl_->insert(id.index);
    impl_->world.updateSingleAabb(c.object.get());
  } else {
    impl_->withdraw(id.index);
  }
}

bool PhysicsWorld::enabled(ColliderId id) const { return impl_->get(id).enabled; }

void PhysicsWorld::set_trigger(ColliderId id, bool is_trigger) {
  ColliderRecord& c = impl_->get(id);
  if (c.is_trigger == is_trigger) return;
  const bool was_in_world = c.in_world;
  impl_->withdraw(id.index);  // pairs are filtered anew
  c.is_trigger = is_trigger;
  apply_trigger_flag(*c.object, is_trigger);
  if (was_in_world) impl_->insert(id.index);
}

bool PhysicsWorld::is_trigger(ColliderId id) const { return impl_->get(id).is_trigger; }

void PhysicsWorld::set_layer(ColliderId id, int layer) {
  check_layer(layer);
  ColliderRecord& c = impl_->get(id);
  // Outside the world, storing the layer is enough, as insert reads it later. Inside, the group
  // bit is changed in place, and pairs need no new filtering because PairFilter does not look at
  // layers.
  c.layer = layer;
  if (c.in_world) c.object->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(1u << layer);
}

int PhysicsWorld::layer(ColliderId id) const { return impl_->get(id).layer; }
uint64_t PhysicsWorld::owner(ColliderId id) const { return impl_->get(id).owner; }

// ---- rigid bodies ----

void PhysicsWorld::add_body(ColliderId id, const BodyDesc& desc) {
  ColliderRecord& c = impl_->get(id);
  if (std::holds_alternative<MeshShape>(c.shape)) fault("physics: a mesh collider cannot carry a rigid body");
  if (c.controller) fault("physics: a character controller cannot carry a rigid body");
  if (c.body) fault("physics: collider " + std::to_string(id.index) + " already has a rigid body");
  c.body = BodyState{desc};
  impl_->rebuild_object(id.index);
}

bool PhysicsWorld::has_body(ColliderId id) const { return impl_->get(id).body.has_value(); }

void PhysicsWorld::remove_body(ColliderId id) {
  ColliderRecord& c = impl_->body_of(id);
  // pose() reads the simulated transform only while the collider has a dynamic body, so the pose
  // is saved before the body is dropped. Otherwise the collider would jump back to the last pose
  // set by hand.
  c.pose = pose(id);
  c.body.reset();
  impl_->rebuild_object(id.index);
}

namespace {

// Re-applies the body's settings with the body out of the world, so that Bullet files it anew.
template <class Change>
void change_body(PhysicsWorld::Impl& impl, ColliderId id, Change change) {
  ColliderRecord& c = impl.body_of(id);
  const bool was_in_world = c.in_world;
  // This bypasses withdraw on purpose of the pair list: the touching pairs remain, so a change of
  // mass does not turn a lasting contact into a new enter.
  if (was_in_world) {
    impl.world.removeRigidBody(c.rigid());
    c.in_world = false;
  }
  change(c.body->desc);
  apply_body_settings(c, to_vec(impl.world.getGravity()));
  if (was_in_world) impl.insert(id.index);
}

}  // namespace

void PhysicsWorld::set_mass(ColliderId id, float mass) {
  change_body(*impl_, id, [mass](BodyDesc& d) { d.mass = mass; });
}
float PhysicsWorld::mass(ColliderId id) const { return impl_->body_of(id).body->desc.mass; }
// Drag is only stored, as step reads it anew each time; Bullet's own damping stays at zero, so the
// body need not leave the world.
void PhysicsWorld::set_drag(ColliderId id, float drag) { impl_->body_of(id).body->desc.drag = drag; }
float PhysicsWorld::drag(ColliderId id) const { return impl_->body_of(id).body->desc.drag; }
void PhysicsWorld::set_angular_drag(ColliderId id, float angular_drag) {
  impl_->body_of(id).body->desc.angular_drag = angular_drag;
}
float PhysicsWorld::angular_drag(ColliderId id) const { return impl_->body_of(id).body->desc.angular_drag; }
void PhysicsWorld::set_use_gravity(ColliderId id, bool use_gravity) {
  change_body(*impl_, id, [use_gravity](BodyDesc& d) { d.use_gravity = use_gravity; });
}
bool PhysicsWorld::use_gravity(ColliderId id) const { return impl_->body_of(id).body->desc.use_gravity; }
void PhysicsWorld::set_kinematic(ColliderId id, bool is_kinematic) {
  ColliderRecord& c = impl_->body_of(id);
  if (c.body->desc.is_kinematic == is_kinematic) return;
  // Which pairs exist depends on it: the body's pairs are filtered anew.
  impl_->withdraw(id.index);
  c.body->desc.is_kinematic = is_kinematic;
  apply_body_settings(c, gravity());
  c.rigid()->setLinearVelocity(btVector3(0, 0, 0));
  c.rigid()->setAngularVelocity(btVector3(0, 0, 0));
  // No earlier in-world state has to be remembered here, since insert leaves a disabled collider
  // out by itself.
  impl_->insert(id.index);
}
bool PhysicsWorld::is_kinematic(ColliderId id) const { return impl_->body_of(id).body->desc.is_kinematic; }
void PhysicsWorld::set_continuous(ColliderId id, bool continuous) {
  change_body(*impl_, id, [continuous](BodyDesc& d) { d.continuous = continuous; });
}

void PhysicsWorld::set_velocity(ColliderId id, Vec3 velocity) {
  ColliderRecord& c = impl_->body_of(id);
  if (c.body->desc.is_kinematic) return;
  c.rigid()->setLinearVelocity(to_bt(velocity));
  // A zero velocity does not wake a sleeping body, so stopping a body repeatedly lets it rest.
  if (glm::dot(velocity, velocity) > 0) c.rigid()->activate(true);
}
Vec3 PhysicsWorld::velocity(ColliderId id) const { return to_vec(impl_->body_of(id).rigid()->getLinearVelocity()); }
void PhysicsWorld::set_angular_velocity(ColliderId id, Vec3 radians_per_second) {
  ColliderRecord& c = impl_->body_of(id);
  if (c.body->desc.is_kinematic) return;
  c.rigid()->setAngularVelocity(to_bt(radians_per_second));
  if (glm::dot(radians_per_second, radians_per_second) > 0) c.rigid()->activate(true);
}
Vec3 PhysicsWorld::angular_velocity(ColliderId id) const {
  return to_vec(impl_->body_of(id).rigid()->getAngularVelocity());
}
// Visits bodies in slot order. Disabled colliders are included, since only the slot's use and the
// presence of a body are checked.
void PhysicsWorld::for_each_body(const std::function<void(const BodyMotion&)>& visit) const {
  for (uint32_t i = 0; i < impl_->colliders.size(); ++i) {
    const ColliderRecord& c = impl_->colliders[i];
    if (!c.alive || !c.body) continue;
    const btRigidBody* rigid = c.rigid();
    visit({pose(impl_->id_of(i)), to_vec(rigid->getLinearVelocity()), to_vec(rigid->getAngularVelocity())});
  }
}
void PhysicsWorld::set_freeze_rotation(ColliderId id, bool frozen) {
  ColliderRecord& c = impl_->body_of(id);
  // The choice is stored as well as applied, because apply_body_settings sets the angular factor
  // again from it. A factor of zero stops new spin but not spin already there, hence the velocity
  // reset below.
  c.body->frozen_rotation = frozen;
  c.rigid()->setAngularFactor(frozen ? 0.0f : 1.0f);
  if (frozen) c.rigid()->setAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsWorld::add_force(ColliderId id, Vec3 force, ForceMode mode) {
  ColliderRecord& c = impl_->body_of(id);
  if (c.body->desc.is_kinematic) return;
  btRigidBody& rb = *c.rigid();
  const float mass = std::max(c.body->desc.mass, 1e-7f);
  // Force and Acceleration add up in Bullet until the next step applies them over dt, while the
  // other two change the velocity at once. For mass 2, a value of 10 and a step of 0.02, the gains
  // are 0.1 for Force, 0.2 for Acceleration, 5 for Impulse and 10 for VelocityChange.
  switch (mode) {
    case ForceMode::Force: rb.applyCentralForce(to_bt(force)); break;
    case ForceMode::Acceleration: rb.applyCentralForce(to_bt(force * mass)); break;
    case ForceMode::Impulse: rb.setLinearVelocity(rb.getLinearVelocity() + to_bt(force / mass)); break;
    case ForceMode::VelocityChange: rb.setLinearVelocity(rb.getLinearVelocity() + to_bt(force)); break;
  }
  rb.activate(true);
}

void PhysicsWorld::add_torque(ColliderId id, Vec3 torque, ForceMode mode) {
  ColliderRecord& c = impl_->body_of(id);
  if (c.body->desc.is_kinematic || c.body->frozen_rotation) return;
  btRigidBody& rb = *c.rigid();
  // Kinematic bodies have a zero inverse inertia that cannot be inverted, and they have already
  // returned above. Multiplying by the inertia cancels the division Bullet makes later, so
  // Acceleration turns bodies of any inertia alike.
  const btMatrix3x3 inertia = rb.getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force: rb.applyTorque(to_bt(torque)); break;
    case ForceMode::Acceleration: rb.applyTorque(inertia * to_bt(torque)); break;
    case ForceMode::Impulse: rb.applyTorqueImpulse(to_bt(torque)); break;
    case ForceMode::VelocityChange: rb.setAngularVelocity(rb.getAngularVelocity() + to_bt(torque)); break;
  }
  rb.activate(true);
}

void PhysicsWorld::wake_up(ColliderId id) { impl_->body_of(id).rigid()->activate(true); }

// A kinematic body never counts as sleeping, because its state is DISABLE_DEACTIVATION.
bool PhysicsWorld::is_sleeping(ColliderId id) const {
  return impl_->body_of(id).rigid()->getActivationState() == ISLAND_SLEEPING;
}

// ---- simulation ----

void PhysicsWorld::set_gravity(Vec3 g) {
  impl_->world.setGravity(to_bt(g));
  for (ColliderRecord& c : impl_->colliders)
    if (c.alive && c.dynamic()) c.rigid()->activate(true);
}

Vec3 PhysicsWorld::gravity() const { return to_vec(impl_->world.getGravity()); }

void PhysicsWorld::step(float dt) {
  // Events are cleared before dt is checked, so a step of zero, a negative or a NaN dt reports
  // none instead of repeating the last ones. The touching pairs are kept, and contacts go on as
  // stay in the next real step.
  impl_->events.clear();
  if (!(dt > 0)) return;
  for (ColliderRecord& c : impl_->colliders) {
    if (!c.alive || !c.dynamic() || !c.in_world) continue;
    btRigidBody& rb = *c.rigid();
    // Dividing keeps the velocity from changing sign for any drag of zero or more. Drag 2 with dt
    // 0.02 turns 10 into 10 / 1.04, about 9.6; drag 100 gives a third, where a factor of 1 - drag
    // * dt would give -1.
    rb.setLinearVelocity(rb.getLinearVelocity() / (1 + c.body->desc.drag * dt));
    rb.setAngularVelocity(rb.getAngularVelocity() / (1 + c.body->desc.angular_drag * dt));
    // The solver changes velocities on impact, so the contact pass uses this copy to report the
    // speed at which bodies met. It includes drag but not the gravity and forces of the coming
    // step.
    c.body->velocity_before_step = to_vec(rb.getLinearVelocity());
  }
  // Zero substeps makes Bullet advance once by exactly dt instead of splitting time into fixed
  // steps. The contact pass must follow, as it reads the manifolds this call leaves behind.
  impl_->world.stepSimulation(dt, 0);
  impl_->contact_pass();
}

// The list is refilled by each step, so a caller that needs events for longer has to copy them.
const std::vector<ContactEvent>& PhysicsWorld::contact_events() const { return impl_->events; }

}  // namespace eng
