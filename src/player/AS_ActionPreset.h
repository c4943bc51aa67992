#pragma once
// Base of the bullet-time presets. The bullet calls its hooks; the presets act only by writing the
// bullet-time camera's fields and calling its operations. Every hook does nothing without a camera.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/ref.h"

class AS_ActionCamera;
class AS_Bullet;
class AS_BulletHiter;

class AS_ActionPreset : public eng::Behaviour {
 public:
  eng::Ref<AS_ActionCamera> ActionCam;

  void start() override;
  // Finds the scene's bullet-time camera among active objects.
  void Initialize();

  virtual void Shoot(eng::GameObject& bullet);
  virtual void FirstDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point);
  virtual void TargetDetected(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point);
  virtual void TargetHited(AS_Bullet& bullet, AS_BulletHiter& target, eng::Vec3 point);
  virtual void OnBulletDestroy();

  // Helpers for presets that stand the camera on the ground (the scene's terrain: platform/terrain.h).
  // With a terrain in the scene, the hit of a ray of unlimited length straight down from the
  // position on the default layers; otherwise, or when it hits nothing, a hit whose point is the
  // position.
  eng::RaycastHit PositionOnTerrain(eng::Vec3 position) const;
  // The position, lifted to 1 above the ground when the ground there lies higher than it.
  eng::Vec3 TerrainFloor(eng::Vec3 position) const;
  // The position moved by a random offset in -size..size on each horizontal axis.
  eng::Vec3 GetRandomArea(eng::Vec3 position, float size) const;

 protected:
  // Steps the hit presets share, for a set camera: the camera stands at the bullet at once with the
  // given field of view as its target; at the look-ahead's detection, outside an action, time
  // eases to half speed for 0.3 real seconds.
  void stand_at_bullet(eng::GameObject& bullet, float fov);
  void ease_at_detection();
};
