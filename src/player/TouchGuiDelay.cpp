/*
 * Restores normal time, then counts the delay down in update and activates the touch root once it
 * has run out.
 */
#include "player/TouchGuiDelay.h"

#include "platform/engine.h"

void TouchGuiDelay::start() {
  eng::Time::set_time_scale(1);
  // Replaces whatever value the registered field held before.
  timer = 0.5f;
}

void TouchGuiDelay::update() {
  if (timer > 0) timer -= eng::Time::delta_time();
  if (timer <= 0) touchSystem->set_active(true);
}

ENG_REGISTER_TYPE(TouchGuiDelay, eng::Behaviour) {
  ENG_FIELD(touchSystem);
  ENG_FIELD(timer);
  register_snake_copies(type);
}
