#pragma once
// Watches its mission's target for an escape. Its mission script comes with the mission scripts; the
// mission flow already reads the flag.
#include "platform/behaviour.h"

class Level14First : public eng::Behaviour {
 public:
  static inline bool escape = false;
};
