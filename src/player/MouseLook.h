/*
 * Keeps the tuning values public and registered, while the running angles and the captured start
 * rotation stay private to start and update.
 */
#pragma once
// Turns its object by the mouse axes: yaw, pitch or both, within limits.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "snake_copies/SnakeCarrier.h"

class MouseLook : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  enum RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
  RotationAxes axes = MouseXAndY;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;

  void start() override;
  void update() override;

  static void reflect(eng::TypeBuilder<MouseLook>& type);

 private:
  // Degrees turned since start, not the object's absolute angles: both at 0 mean the original
  // rotation.
  float rotationX = 0;
  float rotationY = 0;
  // The identity, until start captures the real rotation.
  eng::Quat originalRotation{1, 0, 0, 0};
};
