// Texts and images.
#include <algorithm>
#include <cmath>

#include "platform/reflect.h"
#include "platform/ui_graphics.h"

namespace eng {

ENG_REGISTER_TYPE(Text, Component) {
  type.field("text", &Text::text);
  type.field("font", &Text::font);
  type.field("font_size", &Text::font_size);
  type.field("color", &Text::color);
  type.field("alignment", &Text::alignment);
  type.field("raycast_target", &Text::raycast_target);
}

ENG_REGISTER_TYPE(Image, Component) { Image::reflect(type); }

void Image::reflect(TypeBuilder<Image>& type) {
  type.field("sprite", &Image::sprite);
  type.field("color", &Image::color);
  type.field("fill_method", &Image::fill_method);
  type.field("fill_amount", &Image::fill_amount_);
  type.field("raycast_target", &Image::raycast_target);
}

// A scene file may hold any number; reading clamps it.
float Image::fill_amount() const { return std::isnan(fill_amount_) ? 1 : std::clamp(fill_amount_, 0.0f, 1.0f); }

void Image::set_fill_amount(float amount) {
  if (!std::isnan(amount)) fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace eng
