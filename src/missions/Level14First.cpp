/*
 * The repeated tick watches two distances: target to `carpoint`, where he is swapped for the
 * double and the car's mover is enabled, and car to `endpoint`, which counts as the escape. The
 * trigger answers the "stop" and "over" zones between ticks.
 */
#include "missions/Level14First.h"

#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/Gun.h"

void Level14First::start() {
  escape = false;
  set_speed(*car, 3);
  invoke_repeating<&Level14First::_Update>(kFirstTick, kTickPeriod);
}

void Level14First::_Update() {
  distance = between(*target, *carpoint);
  distanceover = between(*car, *endpoint);
  if (distanceover < 4.5f) {
    escape = true;
    LevelFailed();
  }
  complete_at(10);
  // Without `once`, each tick with the target still under 4.5 units would repeat the swap.
  if (distance < 4.5f && !once) {
    target->set_active(false);
    dummy->set_active(true);
    enable_mover(*car, true);
    once = true;
  }
  if (Gun::shot) {
    // Tested after the swap, so a target hidden on this very tick is not set running, while the
    // car still goes from 3 to 4.
    if (target->active_self()) {
      set_speed(*target, 4);
      play(*target, "run");
    }
    set_speed(*car, 4);
  }
}

void Level14First::on_trigger_enter(eng::Collider& other) {
  if (other.game_object().compare_tag("stop")) drop_off(*car, *target);
  if (other.game_object().compare_tag("over")) {
    eng::log_info("Level14First", "over");
    car->set_active(false);
    LevelFailed();
  }
}

ENG_REGISTER_TYPE(Level14First, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(car);
  ENG_FIELD(target);
  ENG_FIELD(dummy);
  ENG_FIELD(carpoint);
  ENG_FIELD(endpoint);
  ENG_FIELD(once);
  ENG_FIELD(distanceover);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
