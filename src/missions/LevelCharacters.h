#pragma once
// Puts game time back to normal speed when its scene starts.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class LevelCharacters : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void start() override;
};
