/*
 * Each frame tests the score first, then leaves the delayed getaway to chase.
 */
#include "missions/Level4.h"

#include "platform/reflect.h"

void Level4::update() {
  complete_at(10);
  chase(3);
}

ENG_REGISTER_TYPE(Level4, DelayedCarScript) { register_snake_copies(type); }
