#pragma once
// The wall-clock waits of the menu's rewards. `LetsSpin`: the lucky wheel may be spun.
#include "platform/behaviour.h"

class DailyBonus : public eng::Behaviour {
 public:
  static inline bool LetsSpin = false;
};
