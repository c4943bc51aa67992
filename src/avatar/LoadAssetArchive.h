#pragma once
// The viewer's second behaviour: no state, and its start and per-frame hooks do nothing.
#include "platform/behaviour.h"

class LoadAssetArchive : public eng::Behaviour {
 public:
  void start() override {}
  void update() override {}
};
