#pragma once
// Turns a display model about its own vertical axis by half a degree a frame.
#include "platform/behaviour.h"

class GunsRotation : public eng::Behaviour {
 public:
  void update() override;
};
