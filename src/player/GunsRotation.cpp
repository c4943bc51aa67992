/*
 * Adds a fixed yaw each update, so the turning speed follows the frame rate.
 */
#include "player/GunsRotation.h"

#include "platform/reflect.h"
#include "platform/transform.h"

void GunsRotation::update() { transform().rotate({0, 0.5f, 0}); }

ENG_REGISTER_TYPE(GunsRotation, eng::Behaviour) { register_snake_copies(type); }
