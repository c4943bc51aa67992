#pragma once
// The head zone of a target: a head kill asks for ragdoll template 0.
#include "player/HitZone.h"

class Hit_Head : public HitZone {
 public:
  Hit_Head() { Suffix = 0; }
};
