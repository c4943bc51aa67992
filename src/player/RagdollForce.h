#pragma once
// Gives every rigid body of a ragdoll a starting velocity.
#include "platform/behaviour.h"
#include "platform/math.h"

class RagdollForce : public eng::Behaviour {
 public:
  eng::Vec3 startingVelocity{0, 0, 0};
  void start() override;
};
