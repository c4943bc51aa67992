#pragma once
// A UI entry point that asks the host activity for an interstitial ad.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class GG : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void gg();
};
