/*
 * Polls Gun::shot every frame and, once it is set, writes the cars' speed anew each frame.
 */
#include "missions/Level10.h"

#include "platform/reflect.h"
#include "player/Gun.h"

void Level10::start() { clear_marks(); }

void Level10::update() {
  if (!Gun::shot) return;
  set_speed(*car1, 4);
  set_speed(*car2, 4);
  set_speed(*car3, 4);
}

ENG_REGISTER_TYPE(Level10, MissionScript) {
  ENG_FIELD(car1);
  ENG_FIELD(car2);
  ENG_FIELD(car3);
  register_snake_copies(type);
}
