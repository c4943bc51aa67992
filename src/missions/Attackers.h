#pragma once
// An enemy that runs at the player, facing him, until he is within its range, then fires its
// bullet template at a fixed rate. The static `attack` holds the range test of the attacker that
// updated last and stops every Mover while set. In some builds it also completes the mission by
// its own score test.
#include "missions/MissionScript.h"
#include "platform/transform.h"
#include "snake_copies/SnakeCarrier.h"

class Attackers : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  static inline bool attack = false;

  eng::Ref<eng::GameObject> enemy;  // turns to the player and plays the clips
  eng::Ref<eng::GameObject> Target;  // the object tagged "Player"
  eng::Ref<eng::Transform> rayCastEmitter;  // each bullet starts at its pose
  eng::Ref<eng::GameObject> bullet;  // template carrying EnemyBullet
  bool fire = false;                 // in range at the last update: the fire timer runs
  float fireRate = 0;                // seconds between shots
  float fireTimer = 0;               // seconds to the next shot
  float distance = 0;                // to Target, measured every frame
  float distanceToShoot = 0;         // the range, a whole number from 28 to 32

  void start() override;
  void update() override;
  // A whole number of units from 28 to 32, as a float.
  static float draw_range();
};
