#pragma once
// The walking target's script (build 5): she walks until the first shot, runs once `timerdelay` has
// run out after it, and gets away within 3 units of `Target` or on touching a "stopper" zone.
#include "missions/EscapeScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level02Walk : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static inline bool escape = false;  // also cleared by the mission flow's start and read by the traffic
  eng::Ref<eng::GameObject> Girl;
  eng::Ref<eng::GameObject> Target;
  float timerdelay = 0.5f;

  void start() override;
  void _Update();
  void on_trigger_enter(eng::Collider& other) override;
};
