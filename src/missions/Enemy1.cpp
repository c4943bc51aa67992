/*
 * Registers the type with Wanderer as base and adds no fields.
 */
#include "missions/Enemy1.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Enemy1, Wanderer) { register_snake_copies(type); }
