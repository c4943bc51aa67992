#pragma once
// Shows the root of the on-screen touch controls half a second of game time after the scene starts.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class TouchGuiDelay : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> touchSystem;
  float timer = 0;

  void start() override;
  void update() override;
};
