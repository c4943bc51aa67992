#pragma once
// The start-up scene's behaviour: waits its delay in game time, then opens the menu by its name.
#include "platform/behaviour.h"
#include "platform/routine.h"
#include "snake_copies/SnakeCarrier.h"

class Splash : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  int delayTime = 0;  // seconds

  void start() override;
  eng::Routine LoadMenu();
};
