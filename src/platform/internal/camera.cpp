#include "platform/camera.h"

#include "platform/reflect.h"

namespace eng {

ENG_REGISTER_TYPE(Camera, Component) {
  type.field("field_of_view", &Camera::field_of_view);
  type.field("near_clip", &Camera::near_clip);
  type.field("far_clip", &Camera::far_clip);
  type.field("depth", &Camera::depth);
  type.field("background", &Camera::background);
}

}  // namespace eng
