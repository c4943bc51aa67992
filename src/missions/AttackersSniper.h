#pragma once
// The enemy sniper; its escape flag fails its mission. Its mission script comes with the mission scripts; the
// mission flow already reads the flag.
#include "platform/behaviour.h"

class AttackersSniper : public eng::Behaviour {
 public:
  static inline bool escape = false;
};
