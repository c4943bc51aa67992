#pragma once
// A motorbike: its tyres turn 8 degrees a frame; once the score reaches 10 its path mover stops and
// it falls under gravity from where it stands (given a rigid body if it has none).
#include "missions/MissionScript.h"
#include "snake_copies/SnakeCarrier.h"

class Bike : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> tire1;
  eng::Ref<eng::GameObject> tire2;
  eng::Ref<eng::GameObject> bike;  // with a path mover

  void update() override;
};
