/*
 * A repeated tick measures between two placed objects and decides failure before completion.
 */
#include "missions/Level1.h"

#include "platform/reflect.h"

void Level1::start() {
  escape = false;
  invoke_repeating<&Level1::_Update>(kFirstTick, kTickPeriod);
}

void Level1::_Update() {
  distance = between(*target, *destination);
  // Nothing returns early after an escape: while the distance stays below 2, every tick repeats
  // the request, which runs down the mission flow's delay.
  if (distance < 2) {
    escape = true;
    LevelFailed();
    target->set_active(false);
  }
  complete_at(10);
}

ENG_REGISTER_TYPE(Level1, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(target);
  ENG_FIELD(destination);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
