#pragma once
// What the ambush scripts share: enemies held in idle poses until the player's first shot, then,
// once `delay` has run out, switched into attackers on every frame (so a behaviour switched off in
// between comes back).
#include <span>

#include "missions/MissionScript.h"

class AmbushScript : public MissionScript {
 public:
  static constexpr float kDelay = 0.5f;
  static constexpr float kAgentSpeed = 1;

  eng::Ref<eng::GameObject> enemy1, enemy2, enemy3, enemy4, enemy5, enemy6;
  float delay = kDelay;  // seconds after the first shot

  void start() override;
  // Enables the enemy's Attackers, navigation agent (at speed 1) and Mover; nothing when it is gone.
  static void SetEnemy(eng::GameObject* Enemy);

 protected:
  // Idle clips in the order enemy1, enemy3, enemy2, enemy4, enemy5, then the rest: "Idle1",
  // "Idle", "Idle2", "Idle1", "Idle", and "Idle2" from enemy6 on.
  static void hold_idle(std::span<eng::Ref<eng::GameObject>* const> enemies);
  static void wake(std::span<eng::Ref<eng::GameObject>* const> enemies);
};
