#pragma once
// The player's health in the missions where enemies fire back: each hit takes from it and shakes the
// view; at 0 or below every hit reports a failure to the mission flow.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class PlayerHealth : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  static inline float health = 100;  // no bounds: it can fall below 0
  eng::Ref<eng::GameObject> shaker;  // carries the CameraSHake of the view

  void start() override { health = 100; }
  void ApplyDamage(int i);
};
