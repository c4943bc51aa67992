/*
 * Restores the time scale, which LevelTimer sets to 0 when its count ends.
 */
#include "missions/LevelCharacters.h"

#include "platform/engine.h"
#include "platform/reflect.h"

void LevelCharacters::start() { eng::Time::set_time_scale(1); }

ENG_REGISTER_TYPE(LevelCharacters, eng::Behaviour) { register_snake_copies(type); }
