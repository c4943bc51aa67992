#include "platform/internal/navigation/approach_speed.h"

#include <algorithm>
#include <cmath>

namespace eng::nav {

float approach_speed(const NavAgentParams& params, float remaining_distance, bool stopped, bool arrived) {
  if (stopped || arrived) return 0;
  if (!params.auto_braking || std::isinf(remaining_distance)) return params.speed;
  const float braking_distance = std::max(0.0f, remaining_distance - params.stopping_distance);
  return std::min(params.speed, std::sqrt(2 * params.acceleration * braking_distance));
}

}  // namespace eng::nav
