#pragma once
// Joints between the rigid body on their own object and `connected_body`, enough for ragdolls. The
// fields are read when the joint forms: before the first physics step at which both bodies are in
// the world, so a ragdoll copied from a template and posed by code forms in its new pose. A joint
// whose connected body is none links nothing. Linked bodies do not collide with each other.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics_types.h"
#include "platform/ref.h"

namespace eng {

class Rigidbody;

class Joint : public Component {
 public:
  Ref<Rigidbody> connected_body;
  Vec3 anchor{0, 0, 0};  // in this object's local space
  Vec3 axis{1, 0, 0};    // in this object's local space
  // With auto-configure the connected anchor is where `anchor` lies, in the connected body's local
  // space, when the joint forms.
  bool auto_configure_connected_anchor = true;
  Vec3 connected_anchor{0, 0, 0};

  // Linked in the physics world now.
  bool is_formed() const;

 protected:
  Joint() = default;
  void on_world_enter() override;
  void on_world_exit() override;

 private:
  friend class PhysicsService;
  uint32_t joint_index_ = 0;
  uint32_t joint_generation_ = 0;
};

// A ball joint with a swing cone about `axis` and a twist limit about it; angles in degrees.
class CharacterJoint : public Joint {
 public:
  float swing_limit = 30;
  float twist_limit = 20;
};

// A hinge about `axis`; angles in degrees. Without limits it turns freely.
class HingeJoint : public Joint {
 public:
  bool use_limits = false;
  float min_limit = -45;
  float max_limit = 45;
};

}  // namespace eng
