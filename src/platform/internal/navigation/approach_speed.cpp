/*
 * Computes an agent's target speed, solving the header's braking equation for v.
 */
#include "platform/internal/navigation/approach_speed.h"

#include <algorithm>
#include <cmath>

namespace eng::nav {

float approach_speed(const NavAgentParams& params, float remaining_distance, bool stopped, bool arrived,
                     float step) {
  if (stopped || arrived) return 0;
  if (!params.auto_braking || std::isinf(remaining_distance)) return params.speed;
  const float braking_distance = std::max(0.0f, remaining_distance - params.stopping_distance);
  const float half_step_change = params.acceleration * step / 2;
  // With acceleration 8, step 0.5 and 2 left to brake in, this is sqrt(4 + 32) - 2 = 4; at
  // distance 0 it is 0.
  const float braking_speed =
      std::sqrt(half_step_change * half_step_change + 2 * params.acceleration * braking_distance) - half_step_change;
  return std::min(params.speed, braking_speed);
}

}  // namespace eng::nav
