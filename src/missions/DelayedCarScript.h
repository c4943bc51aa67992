#pragma once
// A car that speeds off once `delay` has run out after the first shot, watched every frame: within
// 2 units of `destination` the script raises the mission flow's failure mark (and nothing more).
#include "missions/MissionScript.h"

class DelayedCarScript : public MissionScript {
 public:
  eng::Ref<eng::GameObject> car;
  eng::Ref<eng::GameObject> destination;
  float delay = 0.5f;
  float distance = 0;  // destination to the own object, this frame

  void start() override;

 protected:
  // Measures, speeds the car up to `speed` once the delay is over, and raises the failure mark.
  void chase(float speed);
};
