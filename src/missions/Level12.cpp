/*
 * Two events drive it: the trigger halts the car and swaps the double for the target, and the
 * repeated tick measures from this object to `destination` and answers the shot.
 */
#include "missions/Level12.h"

#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/Gun.h"

void Level12::start() {
  escape = false;
  invoke_repeating<&Level12::_Update>(kFirstTick, kTickPeriod);
}

void Level12::_Update() {
  distance = between(*destination, game_object());
  if (Gun::shot) {
    // A shot fired while the target is still inactive does not start him; the first tick after he
    // appears does.
    if (Target->active_self()) {
      play(*Target, "run");
      set_speed(*Target, 2);
    } else {
      eng::log_info("Level12", "over");
    }
  }
  if (distance <= 1) {
    // Has to precede LevelFailed, which has the mission flow read it at once.
    escape = true;
    LevelFailed();
    Target->set_active(false);
  }
  complete_at(10);
}

void Level12::on_trigger_enter(eng::Collider& other) {
  if (!other.game_object().compare_tag("stop")) return;
  enable_mover(*car, false);
  Dummy->set_active(false);
  Target->set_active(true);
  play(*Target, "walk");
  set_speed(*Target, 2);
}

ENG_REGISTER_TYPE(Level12, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(Dummy);
  ENG_FIELD(Target);
  ENG_FIELD(car);
  ENG_FIELD(destination);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
