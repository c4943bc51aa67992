#include "platform/light.h"

#include "platform/reflect.h"

namespace eng {

ENG_REGISTER_TYPE(Light, Component) {
  type.field("light_type", &Light::light_type);
  type.field("color", &Light::color);
  type.field("intensity", &Light::intensity);
  type.field("range", &Light::range);
  type.field("spot_angle", &Light::spot_angle);
}

}  // namespace eng
