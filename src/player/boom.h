#pragma once
// An object that removes itself when told (bound in scenes, for example to an animation event).
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class boom : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void Destroying();
};
