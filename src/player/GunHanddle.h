#pragma once
// The player rig's weapon holder: the input controllers and UI buttons reach the rifles through it.
#include <vector>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class Gun;

class GunHanddle : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::Camera> FPScamera;
  std::vector<eng::Ref<Gun>> Guns;
  int GunIndex = 0;
  eng::Ref<Gun> CurrentGun;

  void start() override;
  void Shoot();
  void Zoom();
  void ZoomToggle();
  void Reload();
  void ZoomAdjust(int delta);
  void OffsetAdjust(eng::Vec2 delta);
  void HoldBreath(int noiseMult);
  void SwitchGun(int index);
  void SwitchGun();
  void Hide(eng::Ref<eng::GameObject> object, bool show);

 private:
  void follow_current_gun();
};
