/*
 * Converts points between world, viewport and screen space for a perspective camera, and finds the
 * enabled cameras. Viewport coordinates run from 0 to 1 across the camera's own rectangle, screen
 * coordinates are pixels, and z carries the distance in front of the camera through both. Screen
 * conversions go by way of the viewport ones, and both directions share half_extent, so they undo
 * each other.
 */
#include "platform/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/transform.h"

namespace eng {

namespace {

// Half the view's extent at distance 1: x right, y up.
Vec2 half_extent(const Camera& c) {
  // The field of view is the full vertical angle in degrees: 90 gives y = tan(45°) = 1, and with
  // an aspect of 2, x = 2.
  float y = std::tan(glm::radians(c.field_of_view) * 0.5f);
  return {y * c.aspect(), y};
}

// A viewport point at distance z in front of the camera, in camera space.
Vec3 camera_point(const Camera& c, Vec3 viewport_point, float z) {
  Vec2 h = half_extent(c);
  // Maps 0..1 to -1..1, so 0.5 lands on the axis and 1 on the right or top edge, which moves
  // outwards in proportion to z.
  return {(viewport_point.x * 2 - 1) * h.x * z, (viewport_point.y * 2 - 1) * h.y * z, z};
}

}  // namespace

Camera* Camera::main() {
  for (Camera* c : Engine::current().find_objects_of_type<Camera>())
    if (c->enabled() && c->compare_tag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::all() {
  std::vector<Camera*> out;
  for (Camera* c : Engine::current().find_objects_of_type<Camera>())
    if (c->enabled()) out.push_back(c);
  // Lower depth comes first; the stable sort keeps the found order among equal depths.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

float Camera::pixel_width() const { return viewport.z * static_cast<float>(Application::screen_width()); }
float Camera::pixel_height() const { return viewport.w * static_cast<float>(Application::screen_height()); }

float Camera::aspect() const {
  float h = pixel_height();
  // An empty viewport yields 1 instead of a division by zero.
  return h > 0 ? pixel_width() / h : 1.f;
}

Mat4 Camera::projection_matrix() const {
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect(), near_clip, far_clip);
}

Mat4 Camera::world_to_camera_matrix() const {
  const Transform& t = transform();
  // Built from position and rotation only, so the object's scale does not distort the view.
  Mat4 camera_to_world = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(camera_to_world);
}

Ray Camera::screen_point_to_ray(Vec3 screen) const {
  return viewport_point_to_ray(screen_to_viewport_point(screen));
}

Ray Camera::viewport_point_to_ray(Vec3 viewport_point) const {
  const Transform& t = transform();
  Vec3 local = camera_point(*this, viewport_point, 1);
  Quat rotation = t.rotation();
  // local has z = 1, so scaling it by near_clip puts the origin on the near plane.
  return {t.position() + rotation * (local * near_clip), normalized(rotation * local)};
}

Vec3 Camera::world_to_viewport_point(Vec3 world) const {
  const Transform& t = transform();
  Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  // A point in the camera's own plane has no projection; it reports the centre with z 0. Points
  // behind the camera keep their negative z, which callers can test.
  if (local.z == 0) return {0.5f, 0.5f, 0};
  Vec2 h = half_extent(*this);
  return {(local.x / (local.z * h.x) + 1) * 0.5f, (local.y / (local.z * h.y) + 1) * 0.5f, local.z};
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
  return viewport_to_screen_point(world_to_viewport_point(world));
}

Vec3 Camera::viewport_to_world_point(Vec3 viewport_point) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * camera_point(*this, viewport_point, viewport_point.z);
}

Vec3 Camera::screen_to_world_point(Vec3 screen) const {
  return viewport_to_world_point(screen_to_viewport_point(screen));
}

Vec3 Camera::screen_to_viewport_point(Vec3 screen) const {
  float w = pixel_width(), h = pixel_height();
  float x0 = viewport.x * static_cast<float>(Application::screen_width());
  float y0 = viewport.y * static_cast<float>(Application::screen_height());
  // With a screen 1920 wide, viewport.x 0.5 and viewport.z 0.5, x0 and w are both 960, so pixel
  // 1440 gives 0.5.
  return {w > 0 ? (screen.x - x0) / w : 0.f, h > 0 ? (screen.y - y0) / h : 0.f, screen.z};
}

Vec3 Camera::viewport_to_screen_point(Vec3 v) const {
  float x0 = viewport.x * static_cast<float>(Application::screen_width());
  float y0 = viewport.y * static_cast<float>(Application::screen_height());
  return {x0 + v.x * pixel_width(), y0 + v.y * pixel_height(), v.z};
}

ENG_REGISTER_TYPE(Camera, Component) {
  ENG_FIELD(field_of_view);
  ENG_FIELD(near_clip);
  ENG_FIELD(far_clip);
  ENG_FIELD(depth);
  ENG_FIELD(background);
  ENG_FIELD(viewport);
}

}  // namespace eng
