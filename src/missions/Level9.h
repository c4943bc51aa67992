#pragma once
// The build-14 mission's count of targets left, shown by the HUD. Its mission script comes with the
// mission scripts; the HUD already reads the count.
#include "platform/behaviour.h"

class Level9 : public eng::Behaviour {
 public:
  static inline int remaining = 0;
};
