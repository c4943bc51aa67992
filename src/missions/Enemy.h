#pragma once
// A wanderer that also declares hit points, a score and the fields of a target's death; nothing
// reads them.
#include <vector>

#include "missions/Wanderer.h"
#include "platform/audio_types.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "snake_copies/SnakeCarrier.h"

class Enemy : public SnakeCarrier<Wanderer, snake_forms::kFull> {
 public:
  static inline int Score = 10;

  int hp = 100;
  std::vector<eng::Ref<eng::GameObject>> deadbody;
  std::vector<eng::ResourceRef<eng::AudioClip>> hitsound;
  float distancedamage = 0;
  eng::Ref<eng::GameObject> car;
  eng::Ref<eng::GameObject> ragdog;
};
