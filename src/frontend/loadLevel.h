#pragma once
// The level-select template's level scene: creates the level whose template name the level button
// stored under "nowLevel", from the templates the scene brought in.
#include "platform/behaviour.h"

class loadLevel : public eng::Behaviour {
 public:
  void awake() override;
};
