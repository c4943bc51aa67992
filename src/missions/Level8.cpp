/*
 * A repeating tick measures the distance to the destination, applies the delayed speed, then tests
 * for escape and score.
 */
#include "missions/Level8.h"

#include "platform/engine.h"
#include "platform/reflect.h"

void Level8::start() {
  escape = false;
  play(*person1, "run");
  invoke_repeating<&Level8::_Update>(kFirstTick, kTickPeriod);
}

void Level8::_Update() {
  distance = between(*destination, game_object());
  // Only the speed changes here, since the "run" clip was already started in start.
  if (delay_over(delay)) set_speed(*person1, 2);
  if (distance < 3) {
    escape = true;
    eng::log_info("Level8", "over");
    LevelFailed();
  }
  complete_at(30);
}

ENG_REGISTER_TYPE(Level8, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(person1);
  ENG_FIELD(destination);
  ENG_FIELD(delay);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
