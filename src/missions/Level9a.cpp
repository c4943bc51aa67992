/*
 * A repeating tick speeds the vehicle up while its rider is active, and on his arrival reports the
 * escape and takes him off.
 */
#include "missions/Level9a.h"

#include "platform/reflect.h"
#include "platform/rigidbody.h"

void Level9a::start() {
  escape = false;
  timerdelay = 0.5f;
  invoke_repeating<&Level9a::_Update>(kFirstTick, kTickPeriod);
}

void Level9a::_Update() {
  distance = between(*target, *destination);
  // delay_over stands first so that the delay runs down even while the rider is inactive.
  if (delay_over(timerdelay) && target->active_self()) set_speed(*bike, 4);
  if (distance < 10) {
    escape = true;
    LevelFailed();
    target->set_active(false);
    bike->require_component<eng::Rigidbody>().set_mass(100);
  }
  complete_at(10);
}

ENG_REGISTER_TYPE(Level9a, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(bike);
  ENG_FIELD(target);
  ENG_FIELD(destination);
  ENG_FIELD(timerdelay);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
