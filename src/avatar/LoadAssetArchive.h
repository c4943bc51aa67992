#pragma once
// The viewer's second behaviour: no state, and its start and per-frame hooks do nothing.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class LoadAssetArchive : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void start() override {}
  void update() override {}
};
