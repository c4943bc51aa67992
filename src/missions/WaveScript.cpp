/*
 * Shared timer and spawn cycle for wave scripts: start resets both, and release, called once a
 * frame, advances them.
 */
#include "missions/WaveScript.h"

#include <string>

#include "platform/engine.h"
#include "platform/reflect.h"

void WaveScript::start() {
  clear_marks();
  timer = kPeriod;
  counter = 0;
}

bool WaveScript::release() {
  if (timer > 0) timer -= eng::Time::delta_time();
  // Tested again after the subtraction, so the release comes in the very frame the timer runs out.
  if (timer > 0) return true;
  if (points.size() < kPoints || counter < 0 || counter >= static_cast<int>(points.size())) {
    eng::log_error(game_object().name(), "needs " + std::to_string(kPoints) + " spawn points, has " +
                                             std::to_string(points.size()) + " (next " + std::to_string(counter) + ")");
    return false;
  }
  const eng::Transform& point = *points[static_cast<size_t>(counter)];
  eng::instantiate(*killers, point.position(), point.rotation());
  timer = kPeriod;
  // After point 6 the next is 7, not below kPoints, so the cycle resumes at 1.
  counter = counter + 1 < kPoints ? counter + 1 : 1;
  return true;
}

ENG_REGISTER_TYPE(WaveScript, MissionScript) {
  ENG_FIELD(killers);
  ENG_FIELD(points);
  ENG_FIELD(timer);
  ENG_FIELD(counter);
}
