/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parent chain. Setters that take world values convert them into the parent's space before
 * storing. Each write takes a new number from one global counter, and a cached world matrix is
 * reused only while that counter stands still, so writing one transform makes the cached matrices
 * of all others stale. Code that changes a local field must therefore call touch().
 */
#include "platform/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/internal/world.h"

namespace eng {

namespace {
uint64_t g_last_write_stamp = 0;
}

uint64_t Transform::last_write_stamp() { return g_last_write_stamp; }
void Transform::touch() { write_stamp_ = ++g_last_write_stamp; }

void Transform::set_local_position(Vec3 p) {
  local_position_ = p;
  touch();
}
void Transform::set_local_rotation(Quat q) {
  local_rotation_ = glm::normalize(q);
  touch();
}
void Transform::set_local_scale(Vec3 s) {
  local_scale_ = s;
  touch();
}

// Kept until any transform is written again (every write takes a new stamp), so that the bones of a
// skeleton share their parents' matrices within a frame.
Mat4 Transform::local_to_world() const {
  // Stamp zero does not count as cached, so until the first write the matrix is rebuilt on each
  // call.
  if (world_stamp_ != 0 && world_stamp_ == g_last_write_stamp) return world_;
  // Applied to a point from right to left: scale, then rotation, then translation.
  Mat4 local = glm::translate(Mat4(1), local_position_) * glm::mat4_cast(local_rotation_) *
               glm::scale(Mat4(1), local_scale_);
  world_ = parent_ ? parent_->local_to_world() * local : local;
  world_stamp_ = g_last_write_stamp;
  return world_;
}

Mat4 Transform::world_to_local() const { return glm::inverse(local_to_world()); }

Vec3 Transform::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_; }

// Multiplies the scales per axis and leaves out the rotations between them, so it is inexact under
// a rotated, unevenly scaled parent.
Vec3 Transform::lossy_scale() const { return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_; }

void Transform::set_position(Vec3 p) {
  local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
  touch();
}

void Transform::set_rotation(Quat q) {
  q = glm::normalize(q);
  // World rotation is parent times local, so the parent's inverse goes on the left; normalizing
  // keeps rounding errors from building up.
  local_rotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
  touch();
}

void Transform::set_position_and_rotation(Vec3 p, Quat q) {
  set_position(p);
  set_rotation(q);
}

Vec3 Transform::transform_point(Vec3 p) const { return Vec3(local_to_world() * Vec4(p, 1)); }
Vec3 Transform::inverse_transform_point(Vec3 p) const { return Vec3(world_to_local() * Vec4(p, 1)); }
// Undoes rotation only, so neither position nor scale affects a direction.
Vec3 Transform::inverse_transform_direction(Vec3 d) const { return glm::inverse(rotation()) * d; }

// A local delta is only rotated, not scaled, so its length is in world units in both modes.
void Transform::translate(Vec3 delta, bool world_space) {
  if (world_space)
    set_position(position() + delta);
  else
    set_position(position() + rotation() * delta);
}

// Multiplying on the left turns about the world axes, on the right about the transform's own.
void Transform::rotate(Vec3 euler_degrees, bool world_space) {
  Quat r = euler(euler_degrees);
  if (world_space)
    set_rotation(r * rotation());
  else
    set_local_rotation(local_rotation_ * r);
}

void Transform::look_at(Vec3 target, Vec3 world_up) {
  Vec3 dir = target - position();
  // A target this close gives no usable direction, so the rotation is left as it is.
  if (magnitude(dir) <= 1e-5f) return;
  set_rotation(look_rotation(dir, world_up));
}

void Transform::set_parent(Transform* parent, bool keep_world) { current_world().set_parent(*this, parent, keep_world); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform& Transform::child(int index) const { return *at(children_, index); }

// Each name between slashes is matched against direct children only. The first match is taken
// without trying later siblings of the same name, and an empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->game_object().name() == name) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

// Any depth of ancestor counts, but a transform is not a child of itself.
bool Transform::is_child_of(const Transform& other) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace eng
