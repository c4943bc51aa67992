#pragma once
// Shakes an object by random offsets of its local position while `shake` lasts; `shake` runs down by
// `decreasefactor` per second of game time. The player's health restarts it at each hit.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class CameraSHake : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> camera1;  // the shaken object
  float shakeamount = 0;              // radius of the offset
  float shake = 0;                    // the shake left
  float decreasefactor = 0;

  void update() override { Shake(); }
  void Shake();
};
