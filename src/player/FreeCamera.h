#pragma once
// A free-flying camera on the "Vertical" and "Horizontal" axes, twice as fast with LeftShift held.
#include "platform/behaviour.h"

class FreeCamera : public eng::Behaviour {
 public:
  float Speed = 10;  // units per second

  void update() override;
};
