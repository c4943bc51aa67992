#pragma once
// A mission that opens in slow motion (game time at 0.05) and completes at 10 points.
#include "missions/MissionScript.h"
#include "snake_copies/SnakeCarrier.h"

class Leve1_part2 : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  void start() override;
  void update() override;
};
