#pragma once
// A target that shots can damage: a kill adds 10 to the score.
#include "missions/DamageManagerBase.h"

class DamageManager : public DamageManagerBase {
 public:
  void AfterDead(int suffix) override;
};
