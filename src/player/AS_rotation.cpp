/*
 * Applies Speed once per update: (0, 2, 0) adds up to 120 around y over 60 frames.
 */
#include "player/AS_rotation.h"

#include "platform/reflect.h"
#include "platform/transform.h"

void AS_rotation::update() { transform().rotate(Speed); }

ENG_REGISTER_TYPE(AS_rotation, eng::Behaviour) { ENG_FIELD(Speed); register_snake_copies(type); }
