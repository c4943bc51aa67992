#pragma once
// The player rig's look controller. The rifle drives it: the kick, the bolt's camera roll, the look
// sensitivity, the scope noise and hiding the rifle's own view. The look itself (touch pad, mouse,
// pitch clamp, kick recovery) comes with the player rig.
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/math.h"
#include "platform/ref.h"

class FPSController : public eng::Behaviour {
 public:
  eng::Ref<eng::Camera> GunView;  // the camera that draws the rifle; switched by HideGun
  float sensitivityXMult = 1;
  float sensitivityYMult = 1;
  bool Noise = false;
  eng::Vec3 direction{0, 0, 0};
  eng::Vec3 rotationDif{0, 0, 0};

  void Holdbreath(float val) { breathHolderValtarget = val; }
  void Stun(float val) { stunY = val; }
  void CameraForceRotation(eng::Vec3 axis) { localCameraRotationOffset = axis; }
  void HideGun(bool visible);

  float stun() const { return stunY; }
  eng::Vec3 camera_force_rotation() const { return localCameraRotationOffset; }
  float breath_target() const { return breathHolderValtarget; }

 private:
  float stunY = 0;
  float breathHolderValtarget = 1;
  eng::Vec3 localCameraRotationOffset{0, 0, 0};
};
