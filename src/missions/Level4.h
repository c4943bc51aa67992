#pragma once
// The getaway vehicle's script: completes at 10 points; the vehicle speeds off at 3.
#include "missions/DelayedCarScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level4 : public SnakeCarrier<DelayedCarScript, snake_forms::kFull> {
 public:
  void update() override;
};
