/*
 * Gives the bullet-time presets their default reactions: detections and hits are only recorded on
 * the camera, and a bullet that ends without a recorded hit ends the action and lets time return
 * to normal.
 */
#include "player/AS_ActionPreset.h"

#include <optional>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "platform/terrain.h"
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
  // A recorded hit leaves camera and time alone here, so the action can outlast the bullet that
  // caused it.
  if (!ActionCam || ActionCam->HitTarget) return;
  ActionCam->ClearTarget();
  ActionCam->timeScaleTarget = 1;
  ActionCam->timeSetByASK = true;
}

void AS_ActionPreset::stand_at_bullet(eng::GameObject& bullet, float fov) {
  ActionCam->FOVTarget = fov;
  ActionCam->SetPosition(bullet.transform().position(), false);
}

void AS_ActionPreset::ease_at_detection() {
  if (!ActionCam->InAction) ActionCam->Slowmotion(0.5f, 0.3f);
}

eng::RaycastHit AS_ActionPreset::PositionOnTerrain(eng::Vec3 position) const {
  if (std::optional<eng::RaycastHit> ground = eng::Terrain::ground_below(position)) return *ground;
  eng::RaycastHit none;
  none.point = position;
  return none;
}

eng::Vec3 AS_ActionPreset::TerrainFloor(eng::Vec3 position) const {
  // The ray starts 100 higher so that it can meet ground lying above the position. From height 5
  // it starts at 105; ground found at 8 gives 9, ground found at 3 leaves 5.
  const eng::RaycastHit ground = PositionOnTerrain(position + eng::Vec3(0, 100, 0));
  if (ground.point.y > position.y) position.y = ground.point.y + 1;
  return position;
}

eng::Vec3 AS_ActionPreset::GetRandomArea(eng::Vec3 position, float size) const {
  // The two draws are independent, so the area is a square: with size 5 a corner lies about 7.1
  // away.
  const float x = eng::Rand::range(-size, size);
  const float z = eng::Rand::range(-size, size);
  return position + eng::Vec3(x, 0, z);
}

ENG_REGISTER_TYPE(AS_ActionPreset, eng::Behaviour) { ENG_FIELD(ActionCam); }
