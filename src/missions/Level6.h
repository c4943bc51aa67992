#pragma once
// Watches its mission's target for an escape. Its mission script comes with the mission scripts; the
// mission flow already reads the flag.
#include "platform/behaviour.h"

class Level6 : public eng::Behaviour {
 public:
  static inline bool escape = false;
};
