#pragma once
// Moves its object along the world axes with the arrow keys.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class SimpleController : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  float Speed = 3;  // units per second along each axis

  void update() override;
};
