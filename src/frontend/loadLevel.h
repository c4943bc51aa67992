#pragma once
// The level-select template's level scene: creates the level whose template name the level button
// stored under "nowLevel", from the templates the scene brought in.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class loadLevel : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void awake() override;
};
