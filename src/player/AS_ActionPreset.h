#pragma once
// Base of the bullet-time presets. The bullet calls its hooks; the presets act only by writing the
// bullet-time camera's fields and calling its operations. Every hook does nothing without a camera.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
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
};
