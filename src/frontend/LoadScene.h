#pragma once
// Loads survival 2 seconds after its scene starts. No game scene holds it.
#include "platform/behaviour.h"

class LoadScene : public eng::Behaviour {
 public:
  void start() override;
  // The engine has no background loading: this is the ordinary deferred load.
  void Load();
};
