#pragma once
// A light as data for the renderer: its kind, colour and reach. It shines along its object's forward
// (directional and spot) from its object's position (spot and point).
#include "platform/component.h"
#include "platform/math.h"

namespace eng {

enum class LightType : int { Directional = 0, Spot = 1, Point = 2 };

class Light : public Component {
 public:
  LightType light_type = LightType::Point;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;       // metres; spot and point lights
  float spot_angle = 30;  // full cone angle in degrees; spot lights
};

}  // namespace eng
