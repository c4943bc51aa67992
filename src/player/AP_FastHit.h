#pragma once
// The quick hit preset: time eases a little at the shot; once the target is within the bullet's
// reach the camera stands back from the target and watches it for 2 seconds at low speed.
#include "player/AS_ActionPreset.h"
#include "snake_copies/SnakeCarrier.h"

class AP_FastHit : public SnakeCarrier<AS_ActionPreset, snake_forms::kFull> {
 public:
  float ZoomMulti = 1;

  void Shoot(eng::GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) override;
};
