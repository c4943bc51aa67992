/*
 * Sets the time scale once at start, then tests for completion every frame.
 */
#include "missions/Leve1_part2.h"

#include "platform/engine.h"
#include "platform/reflect.h"

void Leve1_part2::start() { eng::Time::set_time_scale(0.05f); }

void Leve1_part2::update() { complete_at(10); }

ENG_REGISTER_TYPE(Leve1_part2, MissionScript) { register_snake_copies(type); }
