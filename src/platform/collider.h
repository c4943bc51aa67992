#pragma once
// Colliders: the shapes of scene objects in the 3D physics world. Sizes and centres are in the
// object's local space, scaled by its lossy scale. A collider whose object has no rigid body is
// static and follows its transform when code moves it; with a rigid body on the same object it is
// that body's shape (one collider per body: colliders on other objects, children included, are not
// part of it).
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics_types.h"

namespace eng {

class GameObject;
class Rigidbody;
class Transform;

class Collider : public Component {
 public:
  bool is_trigger() const { return is_trigger_; }
  void set_trigger(bool is_trigger);
  // The rigid body on this collider's object whose shape it is, or nullptr.
  Rigidbody* attached_rigidbody() const;

 protected:
  Collider() = default;
  // Rebuilds the collider in the world after a change of shape.
  void shape_changed();
  void on_world_enter() override;
  void on_world_exit() override;

 private:
  friend class PhysicsService;
  friend class CharacterController;
  friend struct PhysicsFields;
  bool is_trigger_ = false;
  ColliderId id_;  // none while not in the world
};

class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  void set_size(Vec3 size);
  Vec3 center() const { return center_; }
  void set_center(Vec3 center);

 private:
  friend struct PhysicsFields;
  Vec3 size_{1, 1, 1};
  Vec3 center_{0, 0, 0};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  Vec3 center() const { return center_; }
  void set_center(Vec3 center);

 private:
  friend struct PhysicsFields;
  float radius_ = 0.5f;
  Vec3 center_{0, 0, 0};
};

// `height` is tip to tip along `direction` (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);
  int direction() const { return direction_; }
  void set_direction(int direction);
  Vec3 center() const { return center_; }
  void set_center(Vec3 center);

 private:
  friend struct PhysicsFields;
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
  Vec3 center_{0, 0, 0};
};

// Static triangles in the object's local space, three indices per triangle; the front face is
// clockwise seen from the front (rays from behind pass through). Never the shape of a body.
class MeshCollider : public Collider {
 public:
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  void set_mesh(std::vector<Vec3> vertices, std::vector<int> indices);

 private:
  friend struct PhysicsFields;
  std::vector<Vec3> vertices_;
  std::vector<int> indices_;
};

// A collision contact as one side sees it.
struct Collision {
  Collider* collider = nullptr;    // the other object's collider
  Rigidbody* rigidbody = nullptr;  // its rigid body, if it has one
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};             // points from the other collider towards this one
  Vec3 relative_velocity{0, 0, 0};  // this side's velocity minus the other's, at impact
  GameObject& game_object() const { return collider->game_object(); }
  Transform& transform() const { return collider->transform(); }
};

}  // namespace eng
