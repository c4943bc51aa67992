#pragma once
// The body zone of a target: a body kill asks for ragdoll template 2.
#include "player/HitZone.h"

class Hit_Body : public HitZone {
 public:
  Hit_Body() { Suffix = 2; }
};
