/*
 * Gives a short look at the target: Shoot and FirstDetected use the base class's shared helpers,
 * then TargetDetected moves the camera back from the target and opens a 2-second action.
 */
#include "player/AP_FastHit.h"

#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/AS_ActionCamera.h"
#include "player/AS_BulletHiter.h"

void AP_FastHit::Shoot(eng::GameObject& bullet) {
  if (ActionCam) stand_at_bullet(bullet, 20);
}

void AP_FastHit::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) {
  if (!ActionCam) return;
  ease_at_detection();
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void AP_FastHit::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) {
  if (!ActionCam) return;
  ActionCam->ObjectLookAt = &target.game_object();
  // With Follow on, cameraUpdate would overwrite the place that SetPositionDistance sets below.
  ActionCam->Follow = false;
  // Slow time is held for 0.2 real seconds only; speed then eases back within the 2-second view.
  ActionCam->Slowmotion(0.2f, 0.2f);
  ActionCam->SetPositionDistance(target.transform().position(), false);
  ActionCam->ActionBullet(2);
  eng::log_info("AP_FastHit", ">>>" + target.game_object().name() + " (GameObject)");
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

ENG_REGISTER_TYPE(AP_FastHit, AS_ActionPreset) { ENG_FIELD(ZoomMulti); register_snake_copies(type); }
