#pragma once
// A fleeing armoured target, ticking like the escape scripts: runs at 4, slower as his hit points
// fall, with his health bar and an optional countdown label; within 2 units of `destination` a
// failure request on every tick. Completes at 10 points.
#include "missions/EscapeScript.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class Enemies : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static constexpr float kFullHealth = 500;  // hit points of a full bar

  eng::Ref<eng::GameObject> target;  // carries a DamageManager and a path mover
  eng::Ref<eng::GameObject> destination;
  eng::Ref<eng::Image> EnemyHealth;  // the target's health bar, a fill image
  float temp = 0;                    // the target's hit points at the last tick
  int textNumber = 0;                // the countdown, lowered by one a tick while TextObject is set
  eng::Ref<eng::Text> TextObject;    // may be empty

  void start() override;
  void _Update();
};
