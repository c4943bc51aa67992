#pragma once
// An escort car that speeds off at 2.5 after the first shot; it marks no completion.
#include "missions/DelayedCarScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level7a : public SnakeCarrier<DelayedCarScript, snake_forms::kFull> {
 public:
  void update() override;
};
