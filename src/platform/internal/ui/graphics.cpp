// Texts and images.
#include <algorithm>
#include <cmath>

#include "platform/reflect.h"
#include "platform/ui_graphics.h"

namespace eng {

ENG_REGISTER_TYPE(Text, Component) {
  ENG_FIELD(text);
  ENG_FIELD(font);
  ENG_FIELD(font_size);
  ENG_FIELD(color);
  ENG_FIELD(alignment);
  ENG_FIELD(raycast_target);
}

ENG_REGISTER_TYPE(Image, Component) { Image::reflect(type); }

void Image::reflect(TypeBuilder<Image>& type) {
  ENG_FIELD(sprite);
  ENG_FIELD(color);
  ENG_FIELD(fill_method);
  ENG_FIELD(fill_amount_);
  ENG_FIELD(raycast_target);
}

// A scene file may hold any number; reading clamps it.
float Image::fill_amount() const { return std::isnan(fill_amount_) ? 1 : std::clamp(fill_amount_, 0.0f, 1.0f); }

// NaN is refused and the earlier amount kept, because std::clamp would let it through. The field
// itself is registered for reflection, so a loaded value does not pass through this setter and can
// still be out of range.
void Image::set_fill_amount(float amount) {
  if (!std::isnan(amount)) fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace eng
