#pragma once
// A convoy: the traffic of three vehicles, speeding up to 4 after the first shot; once the first is
// within 5 units of `Destinaton` the three are taken off and the failure mark raised, on every
// frame from then on. Completes at 10 points.
#include "missions/Level10.h"

class Level20 : public Level10 {
 public:
  eng::Ref<eng::GameObject> Destinaton;
  float Distance = 0;  // car1 to Destinaton, this frame

  void update() override;
};
