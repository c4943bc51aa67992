/*
 * Runs the splash delay as a routine, so the wait suspends only LoadMenu while the frame loop goes
 * on.
 */
#include "frontend/Splash.h"

#include "platform/engine.h"
#include "platform/reflect.h"

void Splash::start() { start_routine<&Splash::LoadMenu>(); }

eng::Routine Splash::LoadMenu() {
  co_await eng::WaitSeconds{static_cast<double>(delayTime)};
  eng::Scenes::load("Menu");
}

ENG_REGISTER_TYPE(Splash, eng::Behaviour) {
  register_snake_copies(type);
  ENG_FIELD(delayTime);
  ENG_METHOD(LoadMenu);
}
