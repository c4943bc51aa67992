/*
 * Registers the zone with HitZone as its base, which supplies the hit handling.
 */
#include "player/Hit_Head.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Hit_Head, HitZone) { register_snake_copies(type); }
