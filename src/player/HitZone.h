#pragma once
// What the head and body zones share: they hand the bullet's damage to the target's DamageManager,
// then make the impact sound and the decal.
#include "missions/DamageManager.h"
#include "player/AS_BulletHiter.h"

class HitZone : public AS_BulletHiter {
 public:
  int Suffix = 0;
  float DamageMult = 3;
  eng::Ref<DamageManager> damageManage;

  void start() override;
  void OnHit(const eng::RaycastHit& hit, AS_Bullet& bullet) override;
};
