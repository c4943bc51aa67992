/*
 * A repeating tick tests the distance to the destination, then the score, then slows the target by
 * his wounds and redraws his health bar.
 */
#include "missions/Level15.h"

#include "platform/reflect.h"

void Level15::start() {
  escape = false;
  play(*target, "run");
  set_speed(*target, 4);
  invoke_repeating<&Level15::_Update>(kFirstTick, kTickPeriod);
}

void Level15::_Update() {
  distance = between(*destination, game_object());
  if (distance < 2) {
    escape = true;
    LevelFailed();
  }
  complete_at(10);
  const int hp = slow_by_wounds(*target);
  temp = static_cast<float>(hp);
  // 250 hit points give 0.5, a half-full bar.
  EnemyHealth->set_fill_amount(static_cast<float>(hp) / kFullHealth);
}

ENG_REGISTER_TYPE(Level15, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(target);
  ENG_FIELD(destination);
  ENG_FIELD(EnemyHealth);
  ENG_FIELD(temp);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
