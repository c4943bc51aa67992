#pragma once
// A free-flying camera on the "Vertical" and "Horizontal" axes, twice as fast with LeftShift held.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class FreeCamera : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  float Speed = 10;  // units per second

  void update() override;
};
