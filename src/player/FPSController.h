#pragma once
// The player rig's look controller. Each frame it turns the view by the touch pad "MouseLook" and
// the mouse, clamps the pitch, adds the rifle's kick and eases the motor's boost back to 1; each
// physics step it bobs the camera by the body's speed and eases it back to its rest pose. It forwards
// walking, jumping and boost to the motor and publishes the camera's change of angles and the last
// move input, which the rifle's sway reads.
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/reflect.h"
#include "snake_copies/SnakeCarrier.h"

class CharacterMotor;

class FPSController : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<CharacterMotor> motor;
  eng::Ref<eng::Camera> FPSCamera;
  eng::Ref<eng::GameObject> FPSmain;  // the object the view rotation turns; none: this object
  eng::Ref<eng::Camera> GunView;      // the camera that draws the rifle; switched by HideGun
  float sensitivityXMult = 1;
  float sensitivityYMult = 1;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float noiseX = 0.1f;
  float noiseY = 0.1f;
  bool Noise = false;
  eng::Vec3 direction{0, 0, 0};
  eng::Vec3 rotationDif{0, 0, 0};

  void start() override;
  void update() override;
  void fixed_update() override;

  void Move(eng::Vec3 dir);
  void Aim(eng::Vec2 dir) { mouseDirection = dir; }
  void Jump(bool jump);
  void Boost(float mult);
  void Holdbreath(float val) { breathHolderValtarget = val; }
  void Stun(float val) { stunY = val; }
  void CameraForceRotation(eng::Vec3 axis) { localCameraRotationOffset = axis; }
  void HideGun(bool visible);
  static float ClampAngle(float angle, float min, float max);

  // Turns the view so that its centre points at a world point; the mouse and sway shares start
  // over, so the following frames keep the aim.
  void LookAt(eng::Vec3 point);

  float rotation_x() const { return rotationX; }
  float rotation_y() const { return rotationY; }
  float stun() const { return stunY; }
  float breath() const { return breathHolderVal; }
  float breath_target() const { return breathHolderValtarget; }

  static void reflect(eng::TypeBuilder<FPSController>& type);

 private:
  eng::Transform& view_transform() const;
  void add_mouse_and_sway();

  eng::Vec2 mouseDirection{0, 0};
  float rotationX = 0;
  float rotationY = 0;
  float rotationXtemp = 0;
  float rotationYtemp = 0;
  eng::Quat originalRotation{1, 0, 0, 0};
  float noisedeltaX = 0;
  float noisedeltaY = 0;
  float stunY = 0;
  float breathHolderValtarget = 1;
  float breathHolderVal = 1;
  eng::Vec3 lastRotation{0, 0, 0};
  eng::Vec3 localCameraPositionTemp{0, 0, 0};
  eng::Quat localCameraRotationTemp{1, 0, 0, 0};
  eng::Vec3 localCameraRotationOffset{0, 0, 0};
};
