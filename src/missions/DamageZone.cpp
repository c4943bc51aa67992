#include "missions/DamageZone.h"

#include "missions/PlayerHealth.h"
#include "platform/collider.h"
#include "platform/reflect.h"

void DamageZone::on_trigger_stay(eng::Collider& other) {
  if (!other.game_object().compare_tag("Player")) return;
  if (auto* health = other.game_object().get_component<PlayerHealth>()) health->ApplyDamage(damage);
}

ENG_REGISTER_TYPE(DamageZone, eng::Behaviour) { type.field("damage", &DamageZone::damage); }
