#pragma once
// The enemy sniper: the first contact with its trigger fires a volley of 21 bullets at once, sets
// `escape` (read by the mission flow) and fails the mission 3 seconds later. 21 hits of 5 take
// 105, more than a full health of 100. `distance` is measured only at the volley.
#include "missions/EscapeScript.h"
#include "platform/collider.h"
#include "snake_copies/SnakeCarrier.h"

class AttackersSniper : public SnakeCarrier<EscapeScript, snake_forms::kSecondSet> {
 public:
  static constexpr int kVolley = 21;
  static constexpr double kFailDelay = 3;

  static inline bool hitplayer = false;  // the volley is still to come
  static inline bool escape = false;     // the sniper has fired; nothing clears it
  static inline bool attack = false;     // the sniper's last range test

  eng::Ref<eng::GameObject> enemy;
  eng::Ref<eng::GameObject> Target;  // the object tagged "Player"
  eng::Ref<eng::Transform> rayCastEmitter;
  eng::Ref<eng::GameObject> bullet;  // template carrying EnemyBullet
  float distanceToShoot = 0;         // a whole number from 28 to 32

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;
};
