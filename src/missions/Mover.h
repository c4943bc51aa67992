#pragma once
// Drives the navigation agent on its object towards the object tagged "destination" while
// Attackers.attack is clear, and switches the agent off while it is set.
#include "missions/MissionScript.h"
#include "snake_copies/SnakeCarrier.h"

class Mover : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  eng::Ref<eng::Transform> Destination;  // the object tagged "destination"

  void start() override;
  void update() override;
};
