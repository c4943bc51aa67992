#pragma once
// A target variant whose kill leaves the score as it is and logs it.
#include "missions/DamageManagerBase.h"
#include "snake_copies/SnakeCarrier.h"

class DamageManager2 : public SnakeCarrier<DamageManagerBase, snake_forms::kFull> {
 public:
  void AfterDead(int suffix) override;
};
