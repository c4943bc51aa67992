#pragma once
// The armoured runner's script (build 20): the target runs at 4, slower as his hit points fall
// (below 500: 2.5, below 300: 2), with his health bar on the HUD; he gets away within 2 units of
// `destination`.
#include "missions/EscapeScript.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class Level15 : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static constexpr float kFullHealth = 500;  // hit points of a full bar

  static inline bool escape = false;
  eng::Ref<eng::GameObject> target;  // carries a DamageManager
  eng::Ref<eng::GameObject> destination;
  eng::Ref<eng::Image> EnemyHealth;  // the target's health bar, a fill image
  float temp = 0;                    // the target's hit points at the last tick

  void start() override;
  void _Update();
};
