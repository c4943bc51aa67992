#pragma once
// Turns a display model about its own vertical axis by half a degree a frame.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class GunsRotation : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void update() override;
};
