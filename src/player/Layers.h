#pragma once
// The scene layers the game names, each once. Masks are written from them with eng::layer_mask.
#include "platform/physics_types.h"

namespace layers {
inline constexpr int kIgnoreRaycast = eng::kIgnoreRaycastLayer;
inline constexpr int kWater = 4;
// Layers of objects that bullets pass through.
inline constexpr int kWalkThroughA = 26;
inline constexpr int kWalkThroughB = 27;
inline constexpr int kWalkThroughC = 29;
// The layer the bullet-time camera's wall and floor tests ignore by default.
inline constexpr int kIgnoreCamera = 11;
}  // namespace layers
