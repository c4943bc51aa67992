#pragma once
// Loads survival 2 seconds after its scene starts. No game scene holds it.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class LoadScene : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void start() override;
  // The engine has no background loading: this is the ordinary deferred load.
  void Load();
};
