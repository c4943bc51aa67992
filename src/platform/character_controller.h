#pragma once
// The character controller: an upright capsule moved by collide-and-slide (see docs/engine.md).
// It is a collider of its own: triggers see it, rays hit it, nothing pushes it.
#include "platform/collider.h"

namespace eng {

class CharacterController;

// One contact met during CharacterController::move, handed to the controller's own behaviours.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;  // what was hit
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  Vec3 move_direction{0, 0, 0};
  float move_length = 0;  // motion still to go when the contact was met
  GameObject& game_object() const { return collider->game_object(); }
  Transform& transform() const { return collider->transform(); }
  Rigidbody* rigidbody() const { return collider->attached_rigidbody(); }
};

class CharacterController : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);
  Vec3 center() const { return center_; }
  void set_center(Vec3 center);
  float step_offset() const { return step_offset_; }
  void set_step_offset(float step_offset);
  float slope_limit() const { return slope_limit_; }  // degrees
  void set_slope_limit(float degrees);
  float skin_width() const { return skin_width_; }
  void set_skin_width(float skin_width);
  float min_move_distance() const { return min_move_distance_; }
  void set_min_move_distance(float distance);

  // Moves by `motion` (world units) and places the object; contacts met reach the behaviours of
  // this object's on_controller_collider_hit during the call. A controller not in the world does
  // not move and reports no flags.
  CollisionFlags move(Vec3 motion);
  bool is_grounded() const;
  Vec3 velocity() const;  // of the last move: its displacement over the frame (or step) time
  CollisionFlags collision_flags() const;

 private:
  friend class PhysicsService;
  friend struct PhysicsFields;
  void settings_changed();
  float radius_ = 0.5f;
  float height_ = 2;
  Vec3 center_{0, 0, 0};
  float step_offset_ = 0.3f;
  float slope_limit_ = 45;
  float skin_width_ = 0.08f;
  float min_move_distance_ = 0.001f;
};

}  // namespace eng
