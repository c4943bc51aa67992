#pragma once
// The body zone of a target: a body kill asks for ragdoll template 2.
#include "player/HitZone.h"
#include "snake_copies/SnakeCarrier.h"

class Hit_Body : public SnakeCarrier<HitZone, snake_forms::kFull> {
 public:
  Hit_Body() { Suffix = 2; }
};
