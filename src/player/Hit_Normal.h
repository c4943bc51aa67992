#pragma once
// A surface receiver (walls, ground): impact sound and decal, never damage.
#include "player/AS_BulletHiter.h"

class Hit_Normal : public AS_BulletHiter {
 public:
  void OnHit(const eng::RaycastHit& hit, AS_Bullet& bullet) override;
};
