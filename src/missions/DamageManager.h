#pragma once
// A target that shots can damage: a kill adds 10 to the score.
#include "missions/DamageManagerBase.h"
#include "snake_copies/SnakeCarrier.h"

class DamageManager : public SnakeCarrier<DamageManagerBase, snake_forms::kFull> {
 public:
  void AfterDead(int suffix) override;
};
