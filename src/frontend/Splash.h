#pragma once
// The start-up scene's behaviour: waits its delay in game time, then opens the menu by its name.
#include "platform/behaviour.h"
#include "platform/routine.h"

class Splash : public eng::Behaviour {
 public:
  int delayTime = 0;  // seconds

  void start() override;
  eng::Routine LoadMenu();
};
