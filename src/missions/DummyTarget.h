#pragma once
// A practice target: once its object is knocked (turned away from its rest pose), it is put back
// 5 seconds later, counted in game time times the time scale at the moment of the check.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class DummyTarget : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> Target;
  // The target's rest pose, world space.
  eng::Vec3 positionTemp{0, 0, 0};
  eng::Quat rotationTemp = eng::kIdentity;
  bool hited = false;
  float timeTemp = 0;  // game time when the knock was seen

  void start() override;
  void update() override;
};
