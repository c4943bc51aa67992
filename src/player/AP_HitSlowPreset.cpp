/*
 * Holds a narrow view on the hit point in near-frozen time, after the base class's helpers have
 * handled the shot and the first detection.
 */
#include "player/AP_HitSlowPreset.h"

#include "platform/reflect.h"
#include "player/AS_ActionCamera.h"

void AP_HitSlowPreset::Shoot(eng::GameObject& bullet) {
  if (ActionCam) stand_at_bullet(bullet, 20);
}

void AP_HitSlowPreset::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) {
  if (!ActionCam) return;
  ease_at_detection();
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void AP_HitSlowPreset::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) {
  if (!ActionCam) return;
  ActionCam->lookAtPosition = point;
  ActionCam->Follow = false;
  ActionCam->SlowmotionNow(0.02f, 3);
  ActionCam->SetPositionDistance(point, false);
  ActionCam->ActionBullet(3);
  // Blending sets only the target angle; at time scale 0.02 cameraUpdate closes 0.02 * 15 = 0.3 of
  // the gap per fixed step.
  ActionCam->SetFOV(35, true);
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

ENG_REGISTER_TYPE(AP_HitSlowPreset, AS_ActionPreset) { ENG_FIELD(ZoomMulti); }
