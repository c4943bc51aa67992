/*
 * Flips the shared list itself at start: A, B, C becomes C, B, A for its readers.
 */
#include "missions/AIWayPoints.h"

#include <algorithm>

#include "platform/reflect.h"

void AIWayPoints::start() {
  if (check) std::reverse(waypoints.begin(), waypoints.end());
}

ENG_REGISTER_TYPE(AIWayPoints, eng::Behaviour) {
  ENG_FIELD(waypoints);
  ENG_FIELD(check);
  register_snake_copies(type);
}
