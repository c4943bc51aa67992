/*
 * Tests the score only on frames where release returns true.
 */
#include "missions/Level9b.h"

#include "platform/reflect.h"

void Level9b::update() {
  if (!release()) return;
  complete_at(30);
}

ENG_REGISTER_TYPE(Level9b, WaveScript) { register_snake_copies(type); }
