/*
 * Hands each frame to chase, with 2.5 as the escort's speed.
 */
#include "missions/Level7a.h"

#include "platform/reflect.h"

void Level7a::update() { chase(2.5f); }

ENG_REGISTER_TYPE(Level7a, DelayedCarScript) { register_snake_copies(type); }
