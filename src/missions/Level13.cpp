/*
 * Each frame holds the enemies idle, waits out the delay or wakes them, and tests completion in
 * all three cases.
 */
#include "missions/Level13.h"

#include "platform/reflect.h"
#include "player/Gun.h"

void Level13::update() {
  if (!Gun::shot)
    hold_idle(enemies());
  else if (delay_over(delay))
    wake(enemies());
  complete_at(100);
}

ENG_REGISTER_TYPE(Level13, AmbushScript) {
  ENG_FIELD(enemy7);
  ENG_FIELD(enemy8);
  ENG_FIELD(enemy9);
  ENG_FIELD(enemy10);
  register_snake_copies(type);
}
