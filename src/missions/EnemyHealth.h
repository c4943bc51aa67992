#pragma once
// A small stand-alone target with a trigger collider: each touching collider tagged "Bullet" takes
// `damage` from its hit points, and at 0 it removes its own object.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class EnemyHealth : public SnakeCarrier<eng::Behaviour, snake_forms::kDie1> {
 public:
  float hitPoints = 10;
  float damage = 10;

  void update() override;
  void on_trigger_enter(eng::Collider& other) override;
  void Die();
};
