#pragma once
// A wave of attackers without a count; completes at 30.
#include "missions/WaveScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level9b : public SnakeCarrier<WaveScript, snake_forms::kFull> {
 public:
  void update() override;
};
