#pragma once
// Moves its object along the world axes with the arrow keys.
#include "platform/behaviour.h"

class SimpleController : public eng::Behaviour {
 public:
  float Speed = 3;  // units per second along each axis

  void update() override;
};
