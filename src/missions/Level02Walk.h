#pragma once
// Watches the walking target of its mission for an escape. Its mission script comes with the mission scripts; the
// mission flow already reads the flag.
#include "platform/behaviour.h"

class Level02Walk : public eng::Behaviour {
 public:
  static inline bool escape = false;
};
