#pragma once
// Gives every rigid body of a ragdoll a starting velocity.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "snake_copies/SnakeCarrier.h"

class RagdollForce : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Vec3 startingVelocity{0, 0, 0};
  void start() override;
};
