#pragma once
// A target variant whose kill leaves the score as it is and logs it.
#include "missions/DamageManagerBase.h"

class DamageManager2 : public DamageManagerBase {
 public:
  void AfterDead(int suffix) override;
};
