/*
 * Destroys the whole game object, and registers Destroying so that it can be called by name.
 */
#include "player/boom.h"

#include "platform/engine.h"
#include "platform/reflect.h"

void boom::Destroying() { eng::destroy(game_object()); }

ENG_REGISTER_TYPE(boom, eng::Behaviour) { ENG_METHOD(Destroying); register_snake_copies(type); }
