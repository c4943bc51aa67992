#pragma once
// The impact sound object: plays one of its sounds at random, at a pitch that follows the time
// scale but never drops below 0.5.
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "snake_copies/SnakeCarrier.h"

class AS_SoundOnHit : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::AudioSource> audiosource;
  std::vector<eng::ResourceRef<eng::AudioClip>> Sounds;

  void awake() override;
  void start() override;
  void update() override;
};
