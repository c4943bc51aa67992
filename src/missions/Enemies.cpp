/*
 * Each tick measures from this object to the destination, asks for failure or completion, and then
 * carries the target's hit points into his speed and the health bar.
 */
#include "missions/Enemies.h"

#include <string>

#include "platform/reflect.h"

void Enemies::start() {
  play(*target, "run");
  set_speed(*target, 4);
  invoke_repeating<&Enemies::_Update>(kFirstTick, kTickPeriod);
}

void Enemies::_Update() {
  distance = between(*destination, game_object());
  if (distance < 2) LevelFailed();
  complete_at(10);
  // The call both sets the speed and returns the hit points: 250 gives speed 2 and a half-full
  // bar.
  temp = static_cast<float>(slow_by_wounds(*target));
  if (TextObject) {
    --textNumber;
    TextObject->text = std::to_string(textNumber);
  }
  EnemyHealth->set_fill_amount(temp / kFullHealth);
}

ENG_REGISTER_TYPE(Enemies, EscapeScript) {
  ENG_FIELD(target);
  ENG_FIELD(destination);
  ENG_FIELD(EnemyHealth);
  ENG_FIELD(temp);
  ENG_FIELD(textNumber);
  ENG_FIELD(TextObject);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
