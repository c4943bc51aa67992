// The physics components: their registration with the service and their calls into it.
#include "platform/character_controller.h"
#include "platform/collider.h"
#include "platform/collider_2d.h"
#include "platform/joints.h"
#include "platform/rigidbody.h"
#include "platform/internal/physics_components/physics_service.h"
#include "platform/internal/world.h"

namespace eng {

namespace {
// Looks the service up again on each call, so no reference outlives a change of the current world.
// The guards on id_ in this file also keep an unregistered component from getting this far.
PhysicsService& service() { return current_world().service<PhysicsService>(); }
}  // namespace

// ---- colliders ----

void Collider::on_world_enter() { service().add(*this); }
void Collider::on_world_exit() { service().remove(*this); }
// An empty id_ means the collider is not registered. The setter has then just stored its value,
// and register_collider reads it when the collider is added.
void Collider::shape_changed() {
  if (id_) service().rebuild(*this);
}
// Flips the flag in place, so the collider keeps its id and a body attached to it stays where it
// is. The 2D version has to rebuild instead.
void Collider::set_trigger(bool is_trigger) {
  if (is_trigger == is_trigger_) return;
  is_trigger_ = is_trigger;
  if (id_) service().world3d().set_trigger(id_, is_trigger);
}
// An object can hold several colliders, but attach_body puts the body on one of them and copies
// that collider's id into the body. With two boxes on one object, the box whose id equals the
// body's returns the body and the other returns null. Two empty ids must not count as a match,
// hence the test of id_.
Rigidbody* Collider::attached_rigidbody() const {
  Rigidbody* body = game_object().get_component<Rigidbody>();
  return body && id_ && body->id_ == id_ ? body : nullptr;
}

// The shape setters store first and rebuild second, because the rebuild reads the new value back
// through the getters. There is no test for an unchanged value, so changing size and then center
// on a registered box costs two rebuilds.
void BoxCollider::set_size(Vec3 size) {
  size_ = size;
  shape_changed();
}
void BoxCollider::set_center(Vec3 center) {
  center_ = center;
  shape_changed();
}
void SphereCollider::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}
void SphereCollider::set_center(Vec3 center) {
  center_ = center;
  shape_changed();
}
void CapsuleCollider::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}
void CapsuleCollider::set_height(float height) {
  height_ = height;
  shape_changed();
}
// The value is not checked here. shape_of faults on anything but 0, 1 or 2, which happens in the
// rebuild, or at registration if the capsule is not registered yet.
void CapsuleCollider::set_direction(int direction) {
  direction_ = direction;
  shape_changed();
}
void CapsuleCollider::set_center(Vec3 center) {
  center_ = center;
  shape_changed();
}
// Takes both arrays in one call, so the single rebuild never pairs new vertices with old indices.
void MeshCollider::set_mesh(std::vector<Vec3> vertices, std::vector<int> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shape_changed();
}

// ---- rigid bodies ----

void Rigidbody::on_world_enter() { service().add(*this); }
void Rigidbody::on_world_exit() { service().remove(*this); }

// Defines a setter that always stores the value and forwards it if the body has an id. The stored
// value matters later too: attach_body builds the body from these fields whenever it moves to
// another collider.
#define ENG_BODY_SETTER(setter, member, type, call)        \
  void Rigidbody::setter(type value) {                     \
    member = value;                                        \
    if (id_) service().world3d().call(id_, value);         \
  }
ENG_BODY_SETTER(set_mass, mass_, float, set_mass)
ENG_BODY_SETTER(set_drag, drag_, float, set_drag)
ENG_BODY_SETTER(set_angular_drag, angular_drag_, float, set_angular_drag)
ENG_BODY_SETTER(set_use_gravity, use_gravity_, bool, set_use_gravity)
ENG_BODY_SETTER(set_kinematic, is_kinematic_, bool, set_kinematic)
ENG_BODY_SETTER(set_continuous, continuous_, bool, set_continuous)
ENG_BODY_SETTER(set_freeze_rotation, freeze_rotation_, bool, set_freeze_rotation)
ENG_BODY_SETTER(set_velocity, velocity_, Vec3, set_velocity)
ENG_BODY_SETTER(set_angular_velocity, angular_velocity_, Vec3, set_angular_velocity)
#undef ENG_BODY_SETTER

Vec3 Rigidbody::velocity() const { return id_ ? service().world3d().velocity(id_) : velocity_; }
// While the body is registered the world holds the current value and the field may be out of date.
// The field is the starting value before that, and is refreshed when the body comes off its
// collider.
Vec3 Rigidbody::angular_velocity() const { return id_ ? service().world3d().angular_velocity(id_) : angular_velocity_; }
// Without an id the force is dropped, not saved for later; the same goes for torque.
void Rigidbody::add_force(Vec3 force, ForceMode mode) {
  if (id_) service().world3d().add_force(id_, force, mode);
}
void Rigidbody::add_torque(Vec3 torque, ForceMode mode) {
  if (id_) service().world3d().add_torque(id_, torque, mode);
}
void Rigidbody::wake_up() {
  if (id_) service().world3d().wake_up(id_);
}
bool Rigidbody::is_sleeping() const { return id_ && service().world3d().is_sleeping(id_); }

// ---- the character controller ----

void CharacterController::settings_changed() {
  // Starts from the description the world already has and overwrites the seven settings, so the
  // layer and owner given at registration survive. The controller is not removed and added again.
  if (!id_) return;
  PhysicsWorld& world = service().world3d();
  ControllerDesc d = world.controller_desc(id_);
  d.radius = radius_;
  d.height = height_;
  d.center = center_;
  d.step_offset = step_offset_;
  d.slope_limit = slope_limit_;
  d.skin_width = skin_width_;
  d.min_move_distance = min_move_distance_;
  world.set_controller_desc(id_, d);
}

#define ENG_CONTROLLER_SETTER(setter, member, type) \
  void CharacterController::setter(type value) {    \
    member = value;                                 \
    settings_changed();                             \
  }
ENG_CONTROLLER_SETTER(set_radius, radius_, float)
ENG_CONTROLLER_SETTER(set_height, height_, float)
ENG_CONTROLLER_SETTER(set_center, center_, Vec3)
ENG_CONTROLLER_SETTER(set_step_offset, step_offset_, float)
ENG_CONTROLLER_SETTER(set_slope_limit, slope_limit_, float)
ENG_CONTROLLER_SETTER(set_skin_width, skin_width_, float)
ENG_CONTROLLER_SETTER(set_min_move_distance, min_move_distance_, float)
#undef ENG_CONTROLLER_SETTER

CollisionFlags CharacterController::move(Vec3 motion) { return service().move(*this, motion); }
// The queries answer false, zero and None while the controller is unregistered. move needs no such
// test here because PhysicsService::move looks up the entry itself.
bool CharacterController::is_grounded() const { return id_ && service().world3d().is_grounded(id_); }
Vec3 CharacterController::velocity() const { return id_ ? service().world3d().controller_velocity(id_) : Vec3(0, 0, 0); }
CollisionFlags CharacterController::collision_flags() const {
  return id_ ? service().world3d().collision_flags(id_) : CollisionFlags::None;
}

// ---- joints ----

void Joint::on_world_enter() { service().add(*this); }
// Entering the world only lists the joint; the link is made by form_joints in a later step.
// Leaving removes the link if it still exists.
void Joint::on_world_exit() { service().remove(*this); }

// ---- 2D ----

void Collider2D::on_world_enter() { service().add(*this); }
void Collider2D::on_world_exit() { service().remove(*this); }
void Collider2D::shape_changed() {
  if (id_) service().rebuild(*this);
}
// The 2D world receives the flag in the description passed to add, so a change takes a rebuild.
void Collider2D::set_trigger(bool is_trigger) {
  is_trigger_ = is_trigger;
  shape_changed();
}
void Collider2D::set_offset(Vec2 offset) {
  offset_ = offset;
  shape_changed();
}
void BoxCollider2D::set_size(Vec2 size) {
  size_ = size;
  shape_changed();
}
void CircleCollider2D::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}
// Entering and leaving make the same call: the object's 2D colliders are rebuilt, and each reads
// again whether it has a body.
void Rigidbody2D::on_world_enter() { service().body_2d_changed(game_object()); }
void Rigidbody2D::on_world_exit() { service().body_2d_changed(game_object()); }

}  // namespace eng
