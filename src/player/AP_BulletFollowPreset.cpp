/*
 * Steers the action camera through a bullet's flight: Shoot points it at the bullet, FirstDetected
 * opens a 10-second follow view in slow motion, and TargetDetected renews that action while time
 * eases towards a hundredth. In the builds that counts_bullets picks, AS_Bullet::golicounter
 * decides which bullet gets the view, and viewBullet carries the choice over to TargetDetected.
 * Without a camera both detection hooks return before the base class's version runs.
 */
#include "player/AP_BulletFollowPreset.h"

#include "missions/Builds.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/AS_ActionCamera.h"
#include "player/AS_Bullet.h"
#include "services/CallAndroidUtil.h"

namespace {
constexpr const char* kSource = "AP_BulletFollowPreset";
}  // namespace

bool AP_BulletFollowPreset::counts_bullets() {
  return builds::in(builds::kCountedBullets, eng::Scenes::build_index());
}

void AP_BulletFollowPreset::Shoot(eng::GameObject& bullet) {
  if (!ActionCam) return;
  ActionCam->FOVTarget = 15;
  // Lets the next FirstDetected open a new view even while an earlier action is still running.
  ActionCam->InAction = false;
  ActionCam->ObjectLookAt = &bullet;
  ActionCam->SetPosition(bullet.transform().position(), false);
}

// The callers have already checked ActionCam. ActionBullet starts the 10 real seconds during which
// AS_ActionCamera::update leaves Follow, LengthMult and CameraOffset alone instead of clearing
// them.
void AP_BulletFollowPreset::follow(AS_Bullet& bullet) {
  ActionCam->ObjectLookAt = &bullet.game_object();
  ActionCam->Follow = true;
  ActionCam->ActionBullet(10);
  ActionCam->SlowmotionNow(0.4f, 3);
  ActionCam->LengthMult = 0.2f;
  ActionCam->SetPosition(bullet.transform().position(), ActionCam->Detected);
  ActionCam->CameraOffset = eng::Vec3(0.4f, 0, 0);
}

void AP_BulletFollowPreset::FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) {
  if (!ActionCam) return;
  if (!counts_bullets()) {
    if (!ActionCam->InAction) follow(bullet);
  } else if (AS_Bullet::golicounter % 5 != 0) {
    // In these builds every fifth bullet of the mission (the 5th, 10th, ...; the count starts with
    // the mission's bullet-time camera) gets the follow view; the others leave the view with the
    // player and stop the camera's time control, at normal speed, until the next fifth bullet.
    eng::log_info(kSource, "Try Again");
    ActionCam->set_enabled(false);
    // The camera's on_disable skips its reset when the camera holds no slow motion, so normal
    // speed is set here too.
    eng::Time::set_time_scale(1);
  } else if (!ActionCam->InAction) {
    eng::log_info(kSource, "inaction");
    ActionCam->set_enabled(true);
    viewBullet = &bullet.game_object();
    follow(bullet);
  }
  AS_ActionPreset::FirstDetected(bullet, target, point);
}

void AP_BulletFollowPreset::TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point) {
  if (!ActionCam) return;
  // viewBullet is null until a counted bullet gets the view, so earlier bullets are refused; the
  // base call below still runs for them.
  const bool refused = counts_bullets() && viewBullet.get() != &bullet.game_object();
  if (!ActionCam->HitTarget && !refused) {
    ActionCam->Follow = true;
    ActionCam->ActionBullet(10);
    ActionCam->Slowmotion(0.01f, 10);
    ActionCam->LengthMult = 0.2f;
    ActionCam->SetPosition(bullet.transform().position(), ActionCam->Detected);
    ActionCam->CameraOffset = eng::Vec3(0.4f, 0, 0);
  }
  AS_ActionPreset::TargetDetected(bullet, target, point);
}

void AP_BulletFollowPreset::gg() {
  CallAndroidUtil::GetInstance().CallAndroid("chaping", {});
  eng::log_info(kSource, "111");
}

ENG_REGISTER_TYPE(AP_BulletFollowPreset, AS_ActionPreset) {
  ENG_FIELD(ZoomMulti);
  ENG_METHOD(gg);
  register_snake_copies(type);
}
