#pragma once
// People who stand idle and start running at 2 once `delaytimer` (1 second of game time) has run
// out after the first shot.
#include "missions/MissionScript.h"
#include "snake_copies/SnakeCarrier.h"

class AiChanger : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> People;  // with a path mover and clips
  float delaytimer = 1;

  void start() override;
  void update() override;
};
