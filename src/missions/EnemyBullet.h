#pragma once
// An enemy's shot: homes in on the object tagged "Player" and, on touching it, takes 5 from the
// player's health and goes. Other contacts do nothing; it has no lifetime of its own.
#include "missions/MissionScript.h"
#include "platform/collider.h"
#include "snake_copies/SnakeCarrier.h"

class EnemyBullet : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  static constexpr int kDamage = 5;

  float bulletSpeed = 0;             // units per second
  eng::Ref<eng::GameObject> player;  // the object tagged "Player"

  void start() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;
};
