#pragma once
// The build-14 mission: a wave of attackers and ten kills to make; `remaining` (shown by the HUD)
// goes below 0 once the score passes 100. Completes at 100.
#include "missions/WaveScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level9 : public SnakeCarrier<WaveScript, snake_forms::kFull> {
 public:
  static inline int kills = 0;      // score / 10
  static inline int remaining = 0;  // 10 - kills

  void start() override;
  void update() override;
};
