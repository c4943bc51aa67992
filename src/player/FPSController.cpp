/*
 * Gathers look input into a yaw and a pitch relative to the starting rotation and rebuilds the
 * view from them in each update. The setters only store values: Aim, Stun and Holdbreath feed the
 * next updates, and CameraForceRotation feeds the physics steps. Those steps move the camera
 * itself around the rest pose that the start recorded, so the bob stays apart from the aim.
 */
#include "player/FPSController.h"

#include <algorithm>
#include <cmath>

#include "platform/character_controller.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/rigidbody.h"
#include "platform/touch_controls.h"
#include "player/CharacterMotor.h"

using eng::Vec3;

namespace {
constexpr float kRadToDeg = 57.29578f;
const Vec3 kLeft{-1, 0, 0};

// Normalised linear interpolation of rotations along the shorter way, t clamped to 0..1.
eng::Quat nlerp(eng::Quat a, eng::Quat b, float t) {
  t = eng::clamp01(t);
  // A quaternion and its negative are the same rotation; flipping one picks the shorter way.
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(a * (1 - t) + b * t);
}
}  // namespace

float FPSController::ClampAngle(float angle, float min, float max) {
  // Takes off a single turn only: 370 becomes 10, while 800 becomes 440 and is then cut to the
  // maximum.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

eng::Transform& FPSController::view_transform() const {
  return FPSmain ? FPSmain->transform() : transform();
}

void FPSController::start() {
  if (!FPSCamera) FPSCamera = game_object().get_component_in_children<eng::Camera>();
  if (FPSCamera) {
    // Must be read before the first bob, because the physics steps ease the camera back to this
    // pose.
    localCameraPositionTemp = FPSCamera->transform().local_position();
    localCameraRotationTemp = FPSCamera->transform().local_rotation();
  }
  motor = game_object().get_component<CharacterMotor>();
  // Physics may not turn the body, since the look code sets its rotation.
  if (auto* body = game_object().get_component<eng::Rigidbody>()) body->set_freeze_rotation(true);
  originalRotation = transform().local_rotation();
}

// The desktop mouse and, while the scope is up, its sway (damped by holding breath) turn the view
// like the touch pad does, scaled by the time scale (still while paused, slow in bullet time);
// rotationXtemp and rotationYtemp keep their running sums.
void FPSController::add_mouse_and_sway() {
  const float scale = eng::Time::time_scale();
  if (Noise) {
    const float t = static_cast<float>(eng::Time::time());
    const float r1 = static_cast<float>(eng::Rand::range(-10, 10));
    const float r2 = static_cast<float>(eng::Rand::range(-10, 10));
    // Eases a hundredth of the way per frame towards a random target, which stays within 0.2 at
    // the default noise of 0.1.
    noisedeltaX += scale * (noiseX * std::cos(t) * r1 / 5 - noisedeltaX) / 100;
    noisedeltaY += scale * (noiseY * std::sin(t) * r2 / 5 - noisedeltaY) / 100;
  } else {
    noisedeltaX = noisedeltaY = 0;
  }
  // Breath scales the sway alone; the mouse keeps its full effect even at 0.
  const float dx = mouseDirection.x * sensitivityX * sensitivityXMult * scale + noisedeltaX * breathHolderVal;
  const float dy = mouseDirection.y * sensitivityY * sensitivityYMult * scale + noisedeltaY * breathHolderVal;
  rotationXtemp += dx;
  rotationYtemp = ClampAngle(rotationYtemp + dy, minimumY, maximumY);
  rotationX += dx;
  rotationY += dy;
}

void FPSController::update() {
  CharacterMotor& body = *motor;  // without a motor the view does not turn
  // Eases by frame time: a boost of 2 becomes 1.98 after 0.02 s.
  body.boostMults += (1 - body.boostMults) * eng::Time::delta_time();
  // The kick loses a twentieth per frame, so 10 becomes 9.5.
  stunY += (0 - stunY) / 20;
  // With the default limits the clamp can leave the yaw at exactly 360, which is the same heading
  // as 0.
  if (rotationX >= 360 || rotationX <= -360) {
    rotationX = 0;
    rotationXtemp = 0;
  }
  const float scale = eng::Time::time_scale();
  rotationX += eng::TouchControls::axis("MouseLook", "Horizontal") * scale;
  rotationY += eng::TouchControls::axis("MouseLook", "Vertical") * scale;
  add_mouse_and_sway();
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  // The kick is added after the clamp, so it can carry the pitch past the limit for a moment.
  view_transform().set_local_rotation(originalRotation * eng::angle_axis(rotationX, eng::vec3::up) *
                                      eng::angle_axis(rotationY + stunY, kLeft));
  // Covers a tenth of the gap per frame: from 1 towards 0 it goes 0.9, then 0.81.
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10;
  // Read after the view has turned, so the published difference includes this frame's look.
  const Vec3 e = FPSCamera->transform().euler_angles_world();
  rotationDif = e - lastRotation;
  lastRotation = e;
}

void FPSController::fixed_update() {
  const CharacterMotor& body = *motor;
  // The speed is halved, so the thresholds 3 and 1 mean 6 and 2 units per second.
  const float s = eng::magnitude(body.controller->velocity()) * 0.5f;
  float a = 1, f = 0;
  if (s > 3) {
    a = 2;
    f = 1.8f;
  } else if (s > 1) {
    f = 1;
  }
  const float step = eng::Time::fixed_delta_time();
  const float t = static_cast<float>(eng::Time::time());
  localCameraRotationOffset = eng::lerp(localCameraRotationOffset, Vec3(0), step * 3);
  // At rest f is 0, so the sine vanishes and the cosine is 1: the camera settles 0.3 above its
  // rest position.
  const Vec3 bob(a * 0.2f * std::sin(5 * f * t), a * 0.3f * std::cos(10 * f * t), 0);
  eng::Transform& camera = FPSCamera->transform();
  camera.set_local_position(eng::lerp(camera.local_position(), localCameraPositionTemp + bob, step * 3));
  const eng::Quat rest = eng::euler(eng::euler_angles(localCameraRotationTemp) + localCameraRotationOffset);
  camera.set_local_rotation(nlerp(camera.local_rotation(), rest, step * 3));
}

void FPSController::Move(Vec3 dir) {
  direction = dir;
  // A zero input stays zero: dividing by its length would give NaN.
  if (dir != Vec3(0)) {
    const float length = eng::magnitude(dir);
    const float m = std::min(1.f, length);
    // Squares the strength for finer slow walking: half a push gives a quarter, and anything above
    // 1 counts as 1.
    dir = dir / length * (m * m);
  }
  // Only the yaw is used, so looking up or down does not tilt the walk.
  const float yaw = eng::euler_angles(view_transform().rotation()).y;
  motor->inputMoveDirection = eng::angle_axis(yaw, eng::vec3::up) * dir;
}

void FPSController::Jump(bool jump) { motor->inputJump = jump; }

void FPSController::Boost(float mult) { motor->boostMults = mult; }

// True shows the rifle and false hides it.
void FPSController::HideGun(bool visible) {
  if (GunView) GunView->set_enabled(visible);
}

void FPSController::LookAt(Vec3 point) {
  eng::Transform& view = view_transform();
  const Vec3 eye = FPSCamera ? FPSCamera->transform().position() : view.position();
  // The space in which yaw and pitch are both zero; the target must be expressed in it for the
  // angles to fit the rotation built below.
  const eng::Quat frame = (view.parent() ? view.parent()->rotation() : eng::kIdentity) * originalRotation;
  const Vec3 local = glm::inverse(frame) * (point - eye);
  // A target exactly at the eye has no direction, so the view stays.
  if (local == Vec3(0)) return;
  // A point equally far ahead and to the right gives a yaw of 45.
  rotationX = std::atan2(local.x, local.z) * kRadToDeg;
  rotationY = ClampAngle(std::atan2(local.y, std::hypot(local.x, local.z)) * kRadToDeg, minimumY, maximumY);
  rotationXtemp = rotationYtemp = 0;
  // A kick still fading would lift the view off the target.
  stunY = 0;
  view.set_local_rotation(originalRotation * eng::angle_axis(rotationX, eng::vec3::up) * eng::angle_axis(rotationY, kLeft));
}

void FPSController::reflect(eng::TypeBuilder<FPSController>& type) {
  ENG_FIELD(motor);
  ENG_FIELD(FPSCamera);
  ENG_FIELD(FPSmain);
  ENG_FIELD(GunView);
  ENG_FIELD(sensitivityXMult);
  ENG_FIELD(sensitivityYMult);
  ENG_FIELD(sensitivityX);
  ENG_FIELD(sensitivityY);
  ENG_FIELD(minimumX);
  ENG_FIELD(maximumX);
  ENG_FIELD(minimumY);
  ENG_FIELD(maximumY);
  ENG_FIELD(noiseX);
  ENG_FIELD(noiseY);
  ENG_FIELD(Noise);
  ENG_FIELD(direction);
  ENG_FIELD(rotationDif);
  ENG_METHOD(Stun);
  ENG_METHOD(Holdbreath);
  ENG_METHOD(Jump);
  ENG_METHOD(Boost);
}

ENG_REGISTER_TYPE(FPSController, eng::Behaviour) {
  FPSController::reflect(type);
  register_snake_copies(type);
}
