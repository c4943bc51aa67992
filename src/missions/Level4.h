#pragma once
// The getaway vehicle's script: completes at 10 points; the vehicle speeds off at 3.
#include "missions/DelayedCarScript.h"

class Level4 : public DelayedCarScript {
 public:
  void update() override;
};
