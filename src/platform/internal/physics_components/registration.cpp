// The physics components' fields as scene files and template copies see them.
#include "platform/character_controller.h"
#include "platform/collider.h"
#include "platform/collider_2d.h"
#include "platform/joints.h"
#include "platform/reflect.h"
#include "platform/rigidbody.h"

namespace eng {

// Reaches the components' private fields for registration.
struct PhysicsFields {
  static void collider(TypeBuilder<Collider>& type) { type.field("is_trigger", &Collider::is_trigger_); }
  static void box(TypeBuilder<BoxCollider>& type) {
    type.field("size", &BoxCollider::size_).non_negative();
    type.field("center", &BoxCollider::center_);
  }
  static void sphere(TypeBuilder<SphereCollider>& type) {
    type.field("radius", &SphereCollider::radius_).non_negative();
    type.field("center", &SphereCollider::center_);
  }
  static void capsule(TypeBuilder<CapsuleCollider>& type) {
    type.field("radius", &CapsuleCollider::radius_).non_negative();
    type.field("height", &CapsuleCollider::height_).non_negative();
    type.field("direction", &CapsuleCollider::direction_);
    type.field("center", &CapsuleCollider::center_);
  }
  static void mesh(TypeBuilder<MeshCollider>& type) {
    type.field("vertices", &MeshCollider::vertices_);
    type.field("indices", &MeshCollider::indices_);
  }
  static void body(TypeBuilder<Rigidbody>& type) {
    type.field("mass", &Rigidbody::mass_).non_negative();
    type.field("drag", &Rigidbody::drag_);
    type.field("angular_drag", &Rigidbody::angular_drag_);
    type.field("use_gravity", &Rigidbody::use_gravity_);
    type.field("is_kinematic", &Rigidbody::is_kinematic_);
    type.field("continuous", &Rigidbody::continuous_);
    type.field("freeze_rotation", &Rigidbody::freeze_rotation_);
    type.field("velocity", &Rigidbody::velocity_);
    type.field("angular_velocity", &Rigidbody::angular_velocity_);
  }
  static void controller(TypeBuilder<CharacterController>& type) {
    type.field("radius", &CharacterController::radius_).non_negative();
    type.field("height", &CharacterController::height_).non_negative();
    type.field("center", &CharacterController::center_);
    type.field("step_offset", &CharacterController::step_offset_);
    type.field("slope_limit", &CharacterController::slope_limit_);
    type.field("skin_width", &CharacterController::skin_width_);
    type.field("min_move_distance", &CharacterController::min_move_distance_);
  }
  static void collider_2d(TypeBuilder<Collider2D>& type) {
    type.field("is_trigger", &Collider2D::is_trigger_);
    type.field("offset", &Collider2D::offset_);
  }
  static void box_2d(TypeBuilder<BoxCollider2D>& type) { type.field("size", &BoxCollider2D::size_).non_negative(); }
  static void circle_2d(TypeBuilder<CircleCollider2D>& type) { type.field("radius", &CircleCollider2D::radius_).non_negative(); }
};

ENG_REGISTER_TYPE(Collider, Component) { PhysicsFields::collider(type); }
ENG_REGISTER_TYPE(BoxCollider, Collider) { PhysicsFields::box(type); }
ENG_REGISTER_TYPE(SphereCollider, Collider) { PhysicsFields::sphere(type); }
ENG_REGISTER_TYPE(CapsuleCollider, Collider) { PhysicsFields::capsule(type); }
ENG_REGISTER_TYPE(MeshCollider, Collider) { PhysicsFields::mesh(type); }
ENG_REGISTER_TYPE(CharacterController, Collider) { PhysicsFields::controller(type); }
ENG_REGISTER_TYPE(Rigidbody, Component) { PhysicsFields::body(type); }

ENG_REGISTER_TYPE(Joint, Component) {
  type.field("connected_body", &Joint::connected_body);
  type.field("anchor", &Joint::anchor);
  type.field("axis", &Joint::axis);
  type.field("auto_configure_connected_anchor", &Joint::auto_configure_connected_anchor);
  type.field("connected_anchor", &Joint::connected_anchor);
}
ENG_REGISTER_TYPE(CharacterJoint, Joint) {
  type.field("swing_limit", &CharacterJoint::swing_limit);
  type.field("twist_limit", &CharacterJoint::twist_limit);
}
ENG_REGISTER_TYPE(HingeJoint, Joint) {
  type.field("use_limits", &HingeJoint::use_limits);
  type.field("min_limit", &HingeJoint::min_limit);
  type.field("max_limit", &HingeJoint::max_limit);
}

ENG_REGISTER_TYPE(Collider2D, Component) { PhysicsFields::collider_2d(type); }
ENG_REGISTER_TYPE(BoxCollider2D, Collider2D) { PhysicsFields::box_2d(type); }
ENG_REGISTER_TYPE(CircleCollider2D, Collider2D) { PhysicsFields::circle_2d(type); }
ENG_REGISTER_TYPE(Rigidbody2D, Component) { type.field("is_kinematic", &Rigidbody2D::is_kinematic); }

}  // namespace eng
