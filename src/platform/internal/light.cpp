/*
 * Registers the light component and its fields with the reflection system.
 */
#include "platform/light.h"

#include "platform/reflect.h"

namespace eng {

ENG_REGISTER_TYPE(Light, Component) {
  ENG_FIELD(light_type);
  ENG_FIELD(color);
  ENG_FIELD(intensity);
  ENG_FIELD(range);
  ENG_FIELD(spot_angle);
}

}  // namespace eng
