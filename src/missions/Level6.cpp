/*
 * A repeating tick tests the distance, the delay after the first shot and the score in turn.
 */
#include "missions/Level6.h"

#include "platform/reflect.h"

void Level6::start() {
  // The flag is static and outlives the scene's objects, so an earlier escape must be cleared
  // here.
  escape = false;
  play(*person1, "walk");
  invoke_repeating<&Level6::_Update>(kFirstTick, kTickPeriod);
}

void Level6::_Update() {
  distance = between(*destination, game_object());
  if (delay_over(delay)) {
    play(*person1, "run");
    set_speed(*person1, 3);
  }
  if (distance < 3) {
    escape = true;
    LevelFailed();
  }
  complete_at(30);
}

ENG_REGISTER_TYPE(Level6, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(person1);
  ENG_FIELD(destination);
  ENG_FIELD(delay);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
