#pragma once
// A camera: where the scene is seen from. Enabled cameras of active objects draw in depth order,
// the highest depth last, on top, each into its viewport rect of the screen.
//
// Coordinates: camera space is left-handed with +X right, +Y up and +Z forward (the object's
// forward). Screen points are pixels from the bottom left of the screen, with z the distance in
// front of the camera along its forward; viewport points are the same over the camera's rect as
// 0..1. The object's scale does not affect the view.
//
// An object that carries a camera may carry one audio listener (platform/audio.h); scenes that switch
// cameras switch their listeners with them, so that one listener hears at a time.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ray.h"

namespace eng {

class Camera : public Component {
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 1000;
  float depth = 0;
  Color background{0.19f, 0.30f, 0.47f, 1};
  // The part of the screen drawn into: x, y of its bottom-left corner, then width, height; 0..1.
  Vec4 viewport{0, 0, 1, 1};

  // The first enabled camera tagged "MainCamera" on an active object, in scene order; or null.
  static Camera* main();
  // The enabled cameras of active objects, by depth (scene order among equal depths).
  static std::vector<Camera*> all();

  // The viewport's size in pixels of the current screen (Application::screen_width/height).
  float pixel_width() const;
  float pixel_height() const;
  // Width over height of the viewport in pixels.
  float aspect() const;

  // Camera space to clip space: left-handed perspective, depth -1 at near to 1 at far.
  Mat4 projection_matrix() const;
  // World space to camera space.
  Mat4 world_to_camera_matrix() const;

  // The ray from the near plane through a point; z of the point is ignored.
  Ray screen_point_to_ray(Vec3 screen) const;
  Ray viewport_point_to_ray(Vec3 viewport_point) const;
  // Where a world point shows; z is its distance in front of the camera (negative: behind).
  Vec3 world_to_screen_point(Vec3 world) const;
  Vec3 world_to_viewport_point(Vec3 world) const;
  // The world point that shows at a screen point, z in front of the camera.
  Vec3 screen_to_world_point(Vec3 screen) const;
  Vec3 viewport_to_world_point(Vec3 viewport_point) const;
  Vec3 screen_to_viewport_point(Vec3 screen) const;
  Vec3 viewport_to_screen_point(Vec3 viewport_point) const;
};

}  // namespace eng
