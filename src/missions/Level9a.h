#pragma once
// The stolen vehicle's script (builds 8 and 22): the vehicle speeds up to 4 once `timerdelay` has run
// out after the first shot while its rider lives; within 10 units of `destination` the rider gets
// away and the vehicle is left heavy.
#include "missions/EscapeScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level9a : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static inline bool escape = false;
  eng::Ref<eng::GameObject> bike;  // carries a rigid body
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> destination;
  float timerdelay = 0.5f;

  void start() override;
  void _Update();
};
