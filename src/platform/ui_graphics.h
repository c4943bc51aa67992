#pragma once
// What the retained UI draws: texts and images on UI objects. A graphic with raycast_target set
// catches pointers for the controls on its object or above it.
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

template <class T>
class TypeBuilder;

enum class TextAnchor : int {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// Text as given (UTF-8, Chinese included); the window's renderer shapes it with the named font.
class Text : public Component {
 public:
  std::string text;
  std::string font = "NotoSansCJK";
  int font_size = 14;
  Color color{0.2f, 0.2f, 0.2f, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool raycast_target = true;
};

enum class FillMethod : int { None, Horizontal, Vertical, Radial360 };

class Image : public Component {
 public:
  std::string sprite;  // a sprite by name; empty draws a plain rectangle of the colour
  Color color{1, 1, 1, 1};
  FillMethod fill_method = FillMethod::None;
  bool raycast_target = true;

  // Clamped to 0..1; a value that is not a number keeps the previous one.
  float fill_amount() const;
  void set_fill_amount(float amount);

  static void reflect(TypeBuilder<Image>& type);

 private:
  float fill_amount_ = 1;
};

}  // namespace eng
