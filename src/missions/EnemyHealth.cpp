/*
 * Logs the hit points every frame and lowers them on bullet contacts; with the defaults of 10 and
 * 10 the first contact already removes the object.
 */
#include "missions/EnemyHealth.h"

#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/text_format.h"

void EnemyHealth::update() { eng::log_info("EnemyHealth", eng::format_number(hitPoints)); }

void EnemyHealth::on_trigger_enter(eng::Collider& other) {
  if (!other.game_object().compare_tag("Bullet")) return;
  hitPoints -= damage;
  // A hit may carry the value below zero, so the test is not for equality.
  if (hitPoints <= 0) Die();
}

void EnemyHealth::Die() { eng::destroy(game_object()); }

ENG_REGISTER_TYPE(EnemyHealth, eng::Behaviour) {
  ENG_FIELD(hitPoints);
  ENG_FIELD(damage);
  ENG_METHOD(Die);
  register_snake_copies(type);
}
