#pragma once
// The speed an agent aims for on its way to a destination.
#include "platform/navigation_types.h"

namespace eng::nav {

// 0 while stopped or arrived. Otherwise the agent's speed; with auto braking it is capped so that
// braking at the agent's acceleration, in steps of `step` seconds, ends at the stopping distance:
// the distance d left to brake in holds v · step / 2 + v² / (2 · a), about v = sqrt(2 · a · d).
float approach_speed(const NavAgentParams& params, float remaining_distance, bool stopped, bool arrived,
                     float step);

}  // namespace eng::nav
