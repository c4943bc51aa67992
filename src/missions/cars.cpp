/*
 * While the escape holds, update switches the mover on and sets its speed every frame; the stopper
 * trigger sets halted_, without which the next update would restart the vehicle.
 */
#include "missions/cars.h"

#include "missions/Level02Walk.h"
#include "platform/collider.h"
#include "platform/reflect.h"

void cars::update() {
  if (!Level02Walk::escape || halted_) return;
  enable_mover(*vehicel, true);
  set_speed(*vehicel, 10);
}

void cars::on_trigger_enter(eng::Collider& other) {
  if (!other.game_object().compare_tag("stopper")) return;
  set_speed(*vehicel, 0);
  enable_mover(*vehicel, false);
  halted_ = true;
  bitch->set_active(true);
}

ENG_REGISTER_TYPE(cars, MissionScript) {
  ENG_FIELD(vehicel);
  ENG_FIELD(bitch);
  register_snake_copies(type);
}
