#pragma once
// The mission HUD. Until the HUD itself is built this holds only the shared mission counters that
// the targets and the mission flow read and write.
#include "platform/behaviour.h"

class General : public eng::Behaviour {
 public:
  static inline int score = 0;  // zeroed when a mission starts
  static inline int cash = 0;
};
