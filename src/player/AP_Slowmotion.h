#pragma once
// The plain slow-motion preset: it takes no view of its own; at the shot time eases to a tenth for
// 1 second. What it sets on the camera shows only while an earlier action still holds the view.
#include "player/AS_ActionPreset.h"
#include "snake_copies/SnakeCarrier.h"

class AP_Slowmotion : public SnakeCarrier<AS_ActionPreset, snake_forms::kFull> {
 public:
  // The side and back offset unit of the camera's place beside the bullet.
  float ZoomMulti = 1;

  void Shoot(eng::GameObject& bullet) override;
  void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) override;
};
