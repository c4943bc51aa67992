#pragma once
// A target variant whose kill adds 20 to the score.
#include "missions/DamageManagerBase.h"
#include "snake_copies/SnakeCarrier.h"

class DamageManager3 : public SnakeCarrier<DamageManagerBase, snake_forms::kFull> {
 public:
  void AfterDead(int suffix) override;
};
