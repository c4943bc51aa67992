#pragma once
// A convoy: the traffic of three vehicles, speeding up to 4 after the first shot; once the first is
// within 5 units of `Destinaton` the three are taken off and the failure mark raised, on every
// frame from then on. Completes at 10 points.
#include "missions/Level10.h"
#include "snake_copies/SnakeCarrier.h"

class Level20 : public SnakeCarrier<Level10, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> Destinaton;
  float Distance = 0;  // car1 to Destinaton, this frame

  void update() override;
};
