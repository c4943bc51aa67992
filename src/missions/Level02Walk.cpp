/*
 * The repeated tick checks the distance, picks the gait from Gun::shot and tests for completion,
 * while the trigger is a second way out that does not wait for a tick. Both set `escape`, which
 * stops the ticks' work.
 */
#include "missions/Level02Walk.h"

#include "platform/collider.h"
#include "platform/reflect.h"
#include "player/Gun.h"

void Level02Walk::start() {
  escape = false;
  timerdelay = 0.5f;
  invoke_repeating<&Level02Walk::_Update>(kFirstTick, kTickPeriod);
}

void Level02Walk::_Update() {
  // After the escape no further failure request and no completion.
  if (escape) return;
  distance = between(*Target, game_object());
  if (distance <= 3) {
    // Set before LevelFailed, because the mission flow reads the flag while handling the request.
    escape = true;
    Girl->set_active(false);
    LevelFailed();
  }
  if (!Gun::shot) {
    set_speed(*Girl, 1);
    play(*Girl, "walk");
  } else if (delay_over(timerdelay)) {
    play(*Girl, "run");
    set_speed(*Girl, 2);
  }
  // Still reached on the tick of the escape itself; the early return works from the next one.
  complete_at(10);
}

void Level02Walk::on_trigger_enter(eng::Collider& other) {
  if (!other.game_object().compare_tag("stopper")) return;
  escape = true;
  Girl->set_active(false);
  LevelFailed();
}

ENG_REGISTER_TYPE(Level02Walk, EscapeScript) {
  ENG_STATIC(escape);
  ENG_FIELD(Girl);
  ENG_FIELD(Target);
  ENG_FIELD(timerdelay);
  ENG_METHOD(_Update);
  register_snake_copies(type);
}
