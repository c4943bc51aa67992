/*
 * A repeating tick starts the run after a shot, tests the score, then handles arrival and the
 * wrong kill.
 */
#include "missions/Level3.h"

#include "missions/GuiScript.h"
#include "platform/reflect.h"
#include "player/General.h"
#include "player/Gun.h"

void Level3::start() {
  escape = false;
  play(*crowd1, "idle");
  play(*target, "walk");
  invoke_repeating<&Level3::_Update>(kFirstTick, kTickPeriod);
}

void Level3::_Update() {
  // Measured from the object that carries this script, not from `target`.
  distance = between(*there, game_object());
  if (Gun::shot) {
    enable_mover(*crowd1, true);
    set_speed(*crowd1, 2);
    play(*crowd1, "run");
    set_speed(*target, 2);
    play(*target, "run");
  }
  complete_at(10);
  if (distance <= 3) {
    escape = true;
    LevelFailed();
    // Taking him off before the test below keeps an escaped target from also counting as alive
    // beside a wrong kill.
    target->set_active(false);
  }
  // A kill scored while the target lives is the wrong one.
  if (target->active_self() && General::score >= 1) GuiScript::failed = true;
}

ENG_REGISTER_TYPE(Level3, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(target);
  ENG_FIELD(crowd1);
  ENG_FIELD(there);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
