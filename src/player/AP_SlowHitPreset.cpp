/*
 * Registers a type that inherits AP_HitSlowPreset's behaviour and adds no fields.
 */
#include "player/AP_SlowHitPreset.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(AP_SlowHitPreset, AP_HitSlowPreset) {}
