#pragma once
// A target variant whose kill adds 20 to the score.
#include "missions/DamageManagerBase.h"

class DamageManager3 : public DamageManagerBase {
 public:
  void AfterDead(int suffix) override;
};
