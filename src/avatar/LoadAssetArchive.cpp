/*
 * Registers a behaviour that adds no work of its own.
 */
#include "avatar/LoadAssetArchive.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(LoadAssetArchive, eng::Behaviour) { register_snake_copies(type); }
