#pragma once
// A hazard area: a trigger collider that takes `damage` from the player's health on every physics
// step that the object tagged "Player" stays inside it. The health is the scene's `health`, else the
// one on the player object.
#include "missions/PlayerHealth.h"
#include "platform/behaviour.h"
#include "platform/ref.h"

class DamageZone : public eng::Behaviour {
 public:
  int damage = 1;
  eng::Ref<PlayerHealth> health;

  void on_trigger_stay(eng::Collider& other) override;
};
