#pragma once
// 2D colliders for trigger contacts only (nothing is simulated in 2D). They lie in the x-y plane of
// their object's world pose (rotation about z). A pair is reported when one side is a trigger and
// one side's object has a Rigidbody2D; both sides' behaviours get on_trigger_enter_2d and
// on_trigger_exit_2d with the other collider.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics_types.h"

namespace eng {

class Collider2D : public Component {
 public:
  bool is_trigger() const { return is_trigger_; }
  void set_trigger(bool is_trigger);
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset);

 protected:
  Collider2D() = default;
  void shape_changed();
  void on_world_enter() override;
  void on_world_exit() override;

 private:
  friend class PhysicsService;
  friend struct PhysicsFields;
  bool is_trigger_ = false;
  Vec2 offset_{0, 0};
  ColliderId id_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void set_size(Vec2 size);

 private:
  friend struct PhysicsFields;
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);

 private:
  friend struct PhysicsFields;
  float radius_ = 0.5f;
};

// Marks its object's 2D colliders as moving, so that they meet colliders without a body.
class Rigidbody2D : public Component {
 public:
  bool is_kinematic = false;  // kept for scenes; kinematic and dynamic bodies meet triggers alike

 protected:
  void on_world_enter() override;
  void on_world_exit() override;
};

}  // namespace eng
