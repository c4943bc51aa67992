#pragma once
// The follow preset: at the shot the camera trails the bullet close behind, and time slows; once a
// target is within the bullet's reach, time nearly stops.
#include "player/AS_ActionPreset.h"
#include "snake_copies/SnakeCarrier.h"

class AP_BulletFollowPreset : public SnakeCarrier<AS_ActionPreset, snake_forms::kFull> {
 public:
  float ZoomMulti = 1;

  void Shoot(eng::GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) override;
  void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) override;
  // Asks the host activity for an interstitial.
  void gg();

 private:
  // The builds (survival, free mode and four missions) where only some bullets get the follow view.
  static bool counts_bullets();
  void follow(AS_Bullet& bullet);
  // In the counting builds, the bullet that was given the follow view; no other takes the view.
  eng::Ref<eng::GameObject> viewBullet;
};
