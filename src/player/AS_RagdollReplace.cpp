/*
 * Fills LootAtObject at start with the hierarchy's root, unless it is already set.
 */
#include "player/AS_RagdollReplace.h"

#include "platform/reflect.h"

void AS_RagdollReplace::start() {
  if (!LootAtObject) LootAtObject = &transform().root()->game_object();
}

ENG_REGISTER_TYPE(AS_RagdollReplace, eng::Behaviour) { register_snake_copies(type); ENG_FIELD(LootAtObject); }
