#pragma once
// The hit preset: time eases a little at the shot; once the target is within the bullet's reach,
// time drops at once to a fiftieth and the camera watches the point from 15 units back for 3 seconds
// with a narrow field of view.
#include "player/AS_ActionPreset.h"

class AP_HitSlowPreset : public AS_ActionPreset {
 public:
  float ZoomMulti = 1;

  void Shoot(eng::GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) override;
};
