/*
 * Slows time at the first detection without calling ActionBullet, so it opens no camera action
 * itself; Shoot first drops the look target and the follow state of any earlier one.
 */
#include "player/AP_Slowmotion.h"

#include "platform/reflect.h"
#include "player/AS_ActionCamera.h"
#include "player/AS_Bullet.h"

void AP_Slowmotion::Shoot(eng::GameObject&) {
  if (!ActionCam) return;
  ActionCam->ObjectLookAt = nullptr;
  ActionCam->InAction = false;
  ActionCam->Follow = false;
  ActionCam->FOVTarget = 20;
}

void AP_Slowmotion::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) {
  if (!ActionCam) return;
  if (!ActionCam->InAction) {
    const eng::Transform& t = bullet.transform();
    ActionCam->Follow = true;
    // With ZoomMulti 1 this is 1 unit right of the bullet and 2 behind it.
    ActionCam->SetPosition(t.position() + t.right() * ZoomMulti - t.forward() * 2.f * ZoomMulti, false);
    ActionCam->Slowmotion(0.1f, 1);
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

ENG_REGISTER_TYPE(AP_Slowmotion, AS_ActionPreset) { ENG_FIELD(ZoomMulti); register_snake_copies(type); }
