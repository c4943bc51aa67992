/*
 * Reads the shared shot flag each frame and applies clip and speed together, so the two stay
 * matched.
 */
#include "missions/Crowd.h"

#include "platform/reflect.h"
#include "player/Gun.h"

void Crowd::update() {
  if (!Gun::shot) {
    play(*crowds, "walk");
    set_speed(*crowds, 0.5f);
  } else {
    play(*crowds, "run");
    set_speed(*crowds, 2.5f);
  }
}

ENG_REGISTER_TYPE(Crowd, MissionScript) { ENG_FIELD(crowds); register_snake_copies(type); }
