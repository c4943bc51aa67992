#pragma once
// Drives the navigation agent on its object towards the object tagged "destination" while
// Attackers.attack is clear, and switches the agent off while it is set.
#include "missions/MissionScript.h"

class Mover : public MissionScript {
 public:
  eng::Ref<eng::Transform> Destination;  // the object tagged "destination"

  void start() override;
  void update() override;
};
