#pragma once
// The mission HUD. Until the HUD itself is built this holds what the targets and the mission flow
// read and write of it: the mission's score and cash, the clock and the health bar.
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui_graphics.h"

class General : public eng::Behaviour {
 public:
  static inline int score = 0;  // zeroed when a mission starts
  static inline int cash = 0;
  float timer = 0;                   // seconds: the clock of survival and free mode
  eng::Ref<eng::Image> HealthBar;    // shows the player's health / 100
};
