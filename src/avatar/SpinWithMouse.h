#pragma once
// Turns its object about its own up axis while the mouse is dragged over it: one degree per pixel of
// horizontal movement in a frame, the sign reversed, when that movement is mostly horizontal and
// longer than the dead zone.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "snake_copies/SnakeCarrier.h"

class SpinWithMouse : public SnakeCarrier<eng::Behaviour, snake_forms::kNoStep> {
 public:
  bool isClick = false;  // pressed over this object and not released yet
  eng::Vec3 nowPos{0, 0, 0};
  eng::Vec3 oldPos{0, 0, 0};
  float length = 3;  // pixels

  void on_mouse_down() override { isClick = true; }
  void on_mouse_up() override { isClick = false; }
  void update() override;
};
