#pragma once
// The scene's terrain. Scenes have no terrain object type: a scene holds a terrain while a collider
// is in the world (enabled, on an active object) on an object named "Ground" or "Terrain".
#include <optional>
#include <string_view>

#include "platform/math.h"
#include "platform/physics.h"

namespace eng {

struct Terrain {
  static bool is_terrain_name(std::string_view name) { return name == "Ground" || name == "Terrain"; }
  // Whether the current scene holds a terrain.
  static bool present();
  // With a terrain in the scene, the nearest hit (whatever it hits) of a ray straight down from
  // `position`, of infinite length on the default layers; none without a terrain or without a hit.
  static std::optional<RaycastHit> ground_below(Vec3 position);
};

}  // namespace eng
