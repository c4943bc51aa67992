#pragma once
// Quits the application on the back key (Escape) or from a quit button. Nothing is stored on the
// way: cash earned in a running mission and not yet banked is lost.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class tuichu : public SnakeCarrier<eng::Behaviour, snake_forms::kNoHeadStep> {
 public:
  void update() override;
  void Tuichu();
};
