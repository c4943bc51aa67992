#pragma once
// A wave of attackers without a count; completes at 30.
#include "missions/WaveScript.h"

class Level9b : public WaveScript {
 public:
  void update() override;
};
