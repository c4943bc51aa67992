/*
 * Each frame measures the target's walk to the pick-up point, swaps him for his double once and
 * starts the car; the trigger zones end the ride or remove the car.
 */
#include "missions/Level14Second.h"

#include "platform/collider.h"
#include "platform/reflect.h"
#include "player/Gun.h"

void Level14Second::start() { set_speed(*car, 3); }

void Level14Second::update() {
  distance = between(*target, *carpoint);
  if (distance < 5 && !once) {
    target->set_active(false);
    dummy->set_active(true);
    enable_mover(*car, true);
    once = true;
  }
  if (!Gun::shot) return;
  // Inactive while he rides, the target gets 6 only on foot; after a shot this also replaces the
  // walking speed of 1 from drop_off.
  if (target->active_self()) set_speed(*target, 6);
  set_speed(*car, 7);
}

void Level14Second::on_trigger_enter(eng::Collider& other) {
  if (other.game_object().compare_tag("stop")) drop_off(*car, *target);
  if (other.game_object().compare_tag("over")) car->set_active(false);
}

ENG_REGISTER_TYPE(Level14Second, MissionScript) {
  ENG_FIELD(car);
  ENG_FIELD(target);
  ENG_FIELD(dummy);
  ENG_FIELD(carpoint);
  ENG_FIELD(distance);
  ENG_FIELD(once);
  register_snake_copies(type);
}
