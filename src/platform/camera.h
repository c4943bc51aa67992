#pragma once
// A camera: where the scene is seen from. The one with the highest depth among the enabled cameras
// of active objects draws last, on top.
#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class Camera : public Component {
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 1000;
  float depth = 0;
  Color background{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace eng
