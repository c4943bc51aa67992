#pragma once
// Turns its object toward a target once, when it starts.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class PlayerView : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> Target;

  void start() override;
};
