#pragma once
// The head zone of a target: a head kill asks for ragdoll template 0.
#include "player/HitZone.h"
#include "snake_copies/SnakeCarrier.h"

class Hit_Head : public SnakeCarrier<HitZone, snake_forms::kFull> {
 public:
  Hit_Head() { Suffix = 0; }
};
