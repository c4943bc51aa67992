/*
 * Both the per-frame key test and the registered method Tuichu end in the same application quit
 * call.
 */
#include "frontend/tuichu.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/reflect.h"

void tuichu::update() {
  if (eng::Engine::current().input().key_down(eng::Key::Escape)) eng::Application::quit();
}

void tuichu::Tuichu() { eng::Application::quit(); }

ENG_REGISTER_TYPE(tuichu, eng::Behaviour) { ENG_METHOD(Tuichu); register_snake_copies(type); }
