#pragma once
// A hazard area: a trigger collider that takes `damage` from the player's health on every physics
// step that the object tagged "Player" stays inside it.
#include "platform/behaviour.h"

class DamageZone : public eng::Behaviour {
 public:
  int damage = 1;

  void on_trigger_stay(eng::Collider& other) override;
};
