#pragma once
// An object that removes itself when told (bound in scenes, for example to an animation event).
#include "platform/behaviour.h"

class boom : public eng::Behaviour {
 public:
  void Destroying();
};
