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
  // The parameter is called type in each of these functions, the same name the ENG_REGISTER_TYPE
  // bodies use; keep it when adding one.
  static void collider(TypeBuilder<Collider>& type) { ENG_FIELD(is_trigger_); }
  static void box(TypeBuilder<BoxCollider>& type) {
    ENG_FIELD(size_).non_negative();
    ENG_FIELD(center_);
  }
  static void sphere(TypeBuilder<SphereCollider>& type) {
    ENG_FIELD(radius_).non_negative();
    ENG_FIELD(center_);
  }
  // direction_ carries no range rule here. A bad value is caught by shape_of when the capsule is
  // registered.
  static void capsule(TypeBuilder<CapsuleCollider>& type) {
    ENG_FIELD(radius_).non_negative();
    ENG_FIELD(height_).non_negative();
    ENG_FIELD(direction_);
    ENG_FIELD(center_);
  }
  // Negative indices are likewise found in shape_of, while the mesh shape is being built.
  static void mesh(TypeBuilder<MeshCollider>& type) {
    ENG_FIELD(vertices_);
    ENG_FIELD(indices_);
  }
  // The velocities are the component's own fields, which attach_body uses as the starting motion
  // when it creates the body.
  static void body(TypeBuilder<Rigidbody>& type) {
    ENG_FIELD(mass_).non_negative();
    ENG_FIELD(drag_);
    ENG_FIELD(angular_drag_);
    ENG_FIELD(use_gravity_);
    ENG_FIELD(is_kinematic_);
    ENG_FIELD(continuous_);
    ENG_FIELD(freeze_rotation_);
    ENG_FIELD(velocity_);
    ENG_FIELD(angular_velocity_);
  }
  // The same seven settings appear in controller_desc and in settings_changed, so a new one has to
  // be added in all three places.
  static void controller(TypeBuilder<CharacterController>& type) {
    ENG_FIELD(radius_).non_negative();
    ENG_FIELD(height_).non_negative();
    ENG_FIELD(center_);
    ENG_FIELD(step_offset_);
    ENG_FIELD(slope_limit_);
    ENG_FIELD(skin_width_);
    ENG_FIELD(min_move_distance_);
  }
  static void collider_2d(TypeBuilder<Collider2D>& type) {
    ENG_FIELD(is_trigger_);
    ENG_FIELD(offset_);
  }
  static void box_2d(TypeBuilder<BoxCollider2D>& type) { ENG_FIELD(size_).non_negative(); }
  static void circle_2d(TypeBuilder<CircleCollider2D>& type) { ENG_FIELD(radius_).non_negative(); }
};

// is_trigger_ is registered on the base type, and the collider types below do not list it again.
ENG_REGISTER_TYPE(Collider, Component) { PhysicsFields::collider(type); }
ENG_REGISTER_TYPE(BoxCollider, Collider) { PhysicsFields::box(type); }
ENG_REGISTER_TYPE(SphereCollider, Collider) { PhysicsFields::sphere(type); }
ENG_REGISTER_TYPE(CapsuleCollider, Collider) { PhysicsFields::capsule(type); }
ENG_REGISTER_TYPE(MeshCollider, Collider) { PhysicsFields::mesh(type); }
ENG_REGISTER_TYPE(CharacterController, Collider) { PhysicsFields::controller(type); }
ENG_REGISTER_TYPE(Rigidbody, Component) { PhysicsFields::body(type); }

// These fields are reachable without PhysicsFields. The joint's index and generation are left out
// because they name a live link, which form_joints creates anew.
ENG_REGISTER_TYPE(Joint, Component) {
  ENG_FIELD(connected_body);
  ENG_FIELD(anchor);
  ENG_FIELD(axis);
  ENG_FIELD(auto_configure_connected_anchor);
  ENG_FIELD(connected_anchor);
}
// form_joints reads both limits at the moment the link is made.
ENG_REGISTER_TYPE(CharacterJoint, Joint) {
  ENG_FIELD(swing_limit);
  ENG_FIELD(twist_limit);
}
// The two limits count only when use_limits is set; otherwise the hinge is formed with -180 to
// 180.
ENG_REGISTER_TYPE(HingeJoint, Joint) {
  ENG_FIELD(use_limits);
  ENG_FIELD(min_limit);
  ENG_FIELD(max_limit);
}

// The trigger flag and offset belong to the 2D base type, so the box and circle add just their own
// dimensions.
ENG_REGISTER_TYPE(Collider2D, Component) { PhysicsFields::collider_2d(type); }
ENG_REGISTER_TYPE(BoxCollider2D, Collider2D) { PhysicsFields::box_2d(type); }
ENG_REGISTER_TYPE(CircleCollider2D, Collider2D) { PhysicsFields::circle_2d(type); }
ENG_REGISTER_TYPE(Rigidbody2D, Component) { ENG_FIELD(is_kinematic); }

}  // namespace eng
