#pragma once
// Watches its missions' targets for an escape. Its mission script comes with the mission scripts; the
// mission flow already reads the flag.
#include "platform/behaviour.h"

class Level9a : public eng::Behaviour {
 public:
  static inline bool escape = false;
};
