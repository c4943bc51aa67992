#include "player/AS_ActionPreset.h"

#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/AS_ActionCamera.h"

void AS_ActionPreset::start() { Initialize(); }

void AS_ActionPreset::Initialize() { ActionCam = eng::Engine::current().find_object_of_type<AS_ActionCamera>(); }

void AS_ActionPreset::Shoot(eng::GameObject&) {}

void AS_ActionPreset::FirstDetected(AS_Bullet&, AS_BulletHiter&, eng::Vec3) {
  if (ActionCam) ActionCam->Detected = true;
}

void AS_ActionPreset::TargetDetected(AS_Bullet&, AS_BulletHiter&, eng::Vec3) {
  if (ActionCam) ActionCam->Detected = true;
}

void AS_ActionPreset::TargetHited(AS_Bullet&, AS_BulletHiter&, eng::Vec3 point) {
  if (!ActionCam) return;
  ActionCam->HitTarget = true;
  ActionCam->PositionHit = point;
}

void AS_ActionPreset::OnBulletDestroy() {
  if (!ActionCam || ActionCam->HitTarget) return;
  ActionCam->ClearTarget();
  ActionCam->timeScaleTarget = 1;
  ActionCam->timeSetByASK = true;
}

ENG_REGISTER_TYPE(AS_ActionPreset, eng::Behaviour) { type.field("ActionCam", &AS_ActionPreset::ActionCam); }
