#pragma once
// Turns its object by a fixed angle every frame (per frame, not per second).
#include "platform/behaviour.h"
#include "platform/math.h"
#include "snake_copies/SnakeCarrier.h"

class AS_rotation : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Vec3 Speed{0, 0, 0};
  void update() override;
};
