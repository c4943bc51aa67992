#pragma once
// A helicopter rotor: 20 degrees about its own z axis each physics step, so that it keeps its pace
// in real time while bullet time shortens the step.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class Rotate_helicoptor : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void fixed_update() override;
};
