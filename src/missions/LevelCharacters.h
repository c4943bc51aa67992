#pragma once
// Puts game time back to normal speed when its scene starts.
#include "platform/behaviour.h"

class LevelCharacters : public eng::Behaviour {
 public:
  void start() override;
};
