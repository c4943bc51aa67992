/*
 * Resets the delay at start and gives derived scripts chase as their per-frame step.
 */
#include "missions/DelayedCarScript.h"

#include "missions/GuiScript.h"
#include "platform/reflect.h"

void DelayedCarScript::start() {
  delay = 0.5f;
  clear_marks();
}

void DelayedCarScript::chase(float speed) {
  distance = between(*destination, game_object());
  if (delay_over(delay)) set_speed(*car, speed);
  // Tested even while the delay still runs; 1.9 units raises the mark, exactly 2 does not.
  if (distance < 2) GuiScript::failed = true;
}

ENG_REGISTER_TYPE(DelayedCarScript, MissionScript) {
  ENG_FIELD(car);
  ENG_FIELD(destination);
  ENG_FIELD(delay);
  ENG_FIELD(distance);
}
