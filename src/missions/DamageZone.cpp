/*
 * Passes damage on per physics step, not per second: 50 steps inside at damage 1 make 50 calls.
 */
#include "missions/DamageZone.h"

#include "missions/PlayerHealth.h"
#include "platform/collider.h"
#include "platform/reflect.h"

void DamageZone::on_trigger_stay(eng::Collider& other) {
  if (!other.game_object().compare_tag("Player")) return;
  PlayerHealth* target = health ? health.get() : other.game_object().get_component<PlayerHealth>();
  // Stays null when neither source has a health; the step then does nothing.
  if (target) target->ApplyDamage(damage);
}

ENG_REGISTER_TYPE(DamageZone, eng::Behaviour) {
  ENG_FIELD(damage);
  ENG_FIELD(health);
}
