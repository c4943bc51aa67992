/*
 * Tests completion first in each frame, so the return taken before the shot cannot skip it.
 */
#include "missions/Level11.h"

#include "platform/reflect.h"
#include "player/Gun.h"

void Level11::update() {
  complete_at(60);
  if (!Gun::shot) {
    hold_idle(enemies());
    return;
  }
  if (delay_over(delay)) wake(enemies());
}

ENG_REGISTER_TYPE(Level11, AmbushScript) { register_snake_copies(type); }
