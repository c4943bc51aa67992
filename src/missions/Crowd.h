#pragma once
// A group that strolls at 0.5 until the first shot and runs at 2.5 from then on.
#include "missions/MissionScript.h"
#include "snake_copies/SnakeCarrier.h"

class Crowd : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> crowds;  // the group's object, with a path mover and clips

  void update() override;
};
