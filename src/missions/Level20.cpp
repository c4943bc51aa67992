/*
 * Measures the first car's distance, runs the inherited convoy update, then tests for arrival, so
 * the test uses the distance taken before the base class acted.
 */
#include "missions/Level20.h"

#include "missions/GuiScript.h"
#include "platform/engine.h"
#include "platform/reflect.h"

void Level20::update() {
  Distance = between(*Destinaton, *car1);
  Level10::update();
  if (Distance < 5) {
    car1->set_active(false);
    car2->set_active(false);
    car3->set_active(false);
    GuiScript::failed = true;
    eng::log_info("Level20", "over");
  }
  complete_at(10);
}

ENG_REGISTER_TYPE(Level20, Level10) {
  ENG_FIELD(Destinaton);
  ENG_FIELD(Distance);
  register_snake_copies(type);
}
