#pragma once
// Makes its object's clip animation play the same clip as another animation.
#include "platform/animation.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class AnimationClone : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::Animation> Source;

  void start() override;
  void update() override;
  // An entry point for scene events: asks the host for an interstitial.
  void gg();

 private:
  eng::Animation* follower();
};
