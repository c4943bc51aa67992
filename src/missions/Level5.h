#pragma once
// The build-9 mission's kill counter, shown by the HUD. Its mission script comes with the mission
// scripts; the HUD already reads the count.
#include "platform/behaviour.h"

class Level5 : public eng::Behaviour {
 public:
  static inline int counter = 0;
};
