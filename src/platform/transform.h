#pragma once
// The transform every scene object has: local position, rotation and scale under an optional parent,
// with ordered children. World values are computed from the parent chain on demand.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class Transform : public Component {
 public:
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  Vec3 local_euler_angles() const { return euler_angles(local_rotation_); }
  void set_local_position(Vec3 p);
  void set_local_rotation(Quat q);
  void set_local_scale(Vec3 s);
  void set_local_euler_angles(Vec3 degrees) { set_local_rotation(euler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 euler_angles_world() const { return euler_angles(rotation()); }
  Vec3 lossy_scale() const;
  void set_position(Vec3 p);
  void set_rotation(Quat q);
  void set_euler_angles(Vec3 degrees) { set_rotation(euler(degrees)); }
  void set_position_and_rotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * vec3::forward; }
  Vec3 up() const { return rotation() * vec3::up; }
  Vec3 right() const { return rotation() * vec3::right; }

  Mat4 local_to_world() const;
  Mat4 world_to_local() const;
  Vec3 transform_point(Vec3 p) const;
  Vec3 inverse_transform_point(Vec3 p) const;
  Vec3 transform_direction(Vec3 d) const { return rotation() * d; }
  Vec3 inverse_transform_direction(Vec3 d) const;

  void translate(Vec3 delta, bool world_space = false);
  void rotate(Vec3 euler_degrees, bool world_space = false);
  // Turns so that forward points at the target; a target at the own position changes nothing.
  void look_at(Vec3 target, Vec3 world_up = vec3::up);

  Transform* parent() const { return parent_; }
  // Reparents; with keep_world the world pose stays as it was. A parent inside the own subtree faults.
  void set_parent(Transform* parent, bool keep_world = true);
  Transform* root();
  int child_count() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Child by name, or a path of names separated by '/'.
  Transform* find(std::string_view path) const;
  bool is_child_of(const Transform& other) const;

  // Every write of a transform's pose (its own values or its parent) takes a new stamp from one
  // process-wide counter, so the physics service can tell which colliders moved since it looked.
  uint64_t write_stamp() const { return write_stamp_; }
  static uint64_t last_write_stamp();

 private:
  friend class World;
  friend class SceneBuilder;
  Vec3 local_position_{0, 0, 0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t write_stamp_ = 0;
  mutable Mat4 world_{1};
  mutable uint64_t world_stamp_ = 0;  // the write stamp world_ was made at; 0: none
  void touch();
};

}  // namespace eng
