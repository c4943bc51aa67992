#pragma once
// A rigid body: the physics world moves its object. Its shape is the first collider on its own
// object (a body without one still moves, but nothing meets it). A dynamic body's pose after each
// step is written to its transform; a transform written by code teleports it, or, for a kinematic
// body, moves it over the next step so that it pushes what lies in its way.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics_types.h"

namespace eng {

class Rigidbody : public Component {
 public:
  float mass() const { return mass_; }
  void set_mass(float mass);
  float drag() const { return drag_; }
  void set_drag(float drag);
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float angular_drag);
  bool use_gravity() const { return use_gravity_; }
  void set_use_gravity(bool use_gravity);
  bool is_kinematic() const { return is_kinematic_; }
  void set_kinematic(bool is_kinematic);
  // Swept collision against tunnelling, for fast bodies.
  bool continuous() const { return continuous_; }
  void set_continuous(bool continuous);
  bool freeze_rotation() const { return freeze_rotation_; }
  void set_freeze_rotation(bool frozen);

  // While the body is not in the world these keep the values it starts with.
  Vec3 velocity() const;
  void set_velocity(Vec3 velocity);
  Vec3 angular_velocity() const;  // radians per second
  void set_angular_velocity(Vec3 radians_per_second);
  // Forces and torques act in the next step; a body not in the world ignores them.
  void add_force(Vec3 force, ForceMode mode = ForceMode::Force);
  void add_torque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void wake_up();
  bool is_sleeping() const;

 protected:
  void on_world_enter() override;
  void on_world_exit() override;

 private:
  friend class PhysicsService;
  friend class Collider;
  friend struct PhysicsFields;
  float mass_ = 1;
  float drag_ = 0;
  float angular_drag_ = 0.05f;
  bool use_gravity_ = true;
  bool is_kinematic_ = false;
  bool continuous_ = false;
  bool freeze_rotation_ = false;
  Vec3 velocity_{0, 0, 0};
  Vec3 angular_velocity_{0, 0, 0};
  ColliderId id_;       // the collider (or stand-in) the body lives on; none while not in the world
  bool in_service_ = false;
};

}  // namespace eng
