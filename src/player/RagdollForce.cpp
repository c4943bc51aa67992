/*
 * Sets the same velocity on the rigid bodies found under the object, replacing what they had, so
 * startingVelocity must be filled in before start runs.
 */
#include "player/RagdollForce.h"

#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/reflect.h"

void RagdollForce::start() {
  for (eng::Rigidbody* body : game_object().get_components_in_children<eng::Rigidbody>())
    body->set_velocity(startingVelocity);
}

ENG_REGISTER_TYPE(RagdollForce, eng::Behaviour) { register_snake_copies(type); ENG_FIELD(startingVelocity); }
