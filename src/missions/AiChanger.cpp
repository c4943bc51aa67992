/*
 * Keeps the mover off until the delay ends, then enables it and sets its speed and clip again on
 * every later frame.
 */
#include "missions/AiChanger.h"

#include "platform/reflect.h"

void AiChanger::start() {
  // Replaces a delay given by the scene.
  delaytimer = 1;
  play(*People, "idle");
  enable_mover(*People, false);
}

void AiChanger::update() {
  if (!delay_over(delaytimer) || !People) return;
  enable_mover(*People, true);
  set_speed(*People, 2);
  play(*People, "run");
}

ENG_REGISTER_TYPE(AiChanger, MissionScript) {
  ENG_FIELD(People);
  ENG_FIELD(delaytimer);
  register_snake_copies(type);
}
