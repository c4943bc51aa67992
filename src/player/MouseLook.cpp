/*
 * Adds the mouse movement to running yaw and pitch angles and rebuilds the local rotation from
 * them at each update. The angles are applied to the rotation captured in start, not to the last
 * frame's, so rounding errors do not build up.
 */
#include "player/MouseLook.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/rigidbody.h"
#include "player/FPSController.h"

void MouseLook::start() {
  // Keeps physics from turning the object against the mouse.
  if (auto* body = game_object().get_component<eng::Rigidbody>()) body->set_freeze_rotation(true);
  originalRotation = transform().local_rotation();
}

void MouseLook::update() {
  const eng::InputState& input = eng::Engine::current().input();
  const eng::Vec3 left{-1, 0, 0};
  // An axis value of 2 at sensitivity 15 adds 30 degrees before the limits apply; frame time plays
  // no part.
  if (axes == MouseXAndY || axes == MouseX)
    rotationX = FPSController::ClampAngle(rotationX + input.axis(eng::Axis::MouseX) * sensitivityX, minimumX, maximumX);
  if (axes == MouseXAndY || axes == MouseY)
    rotationY = FPSController::ClampAngle(rotationY + input.axis(eng::Axis::MouseY) * sensitivityY, minimumY, maximumY);
  const eng::Quat yaw = eng::angle_axis(rotationX, eng::vec3::up);
  const eng::Quat pitch = eng::angle_axis(rotationY, left);
  // Yaw stands before pitch so that pitch tilts about the already turned side axis; the other
  // order would bring in roll.
  if (axes == MouseXAndY)
    transform().set_local_rotation(originalRotation * yaw * pitch);
  else if (axes == MouseX)
    transform().set_local_rotation(originalRotation * yaw);
  else
    transform().set_local_rotation(originalRotation * pitch);
}

void MouseLook::reflect(eng::TypeBuilder<MouseLook>& type) {
  ENG_FIELD(axes);
  ENG_FIELD(sensitivityX);
  ENG_FIELD(sensitivityY);
  ENG_FIELD(minimumX);
  ENG_FIELD(maximumX);
  ENG_FIELD(minimumY);
  ENG_FIELD(maximumY);
}

ENG_REGISTER_TYPE(MouseLook, eng::Behaviour) { MouseLook::reflect(type); register_snake_copies(type); }
