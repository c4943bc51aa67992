#pragma once
// A UI entry point that asks the host activity for an interstitial ad.
#include "platform/behaviour.h"

class GG : public eng::Behaviour {
 public:
  void gg();
};
