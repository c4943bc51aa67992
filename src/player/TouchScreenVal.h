#pragma once
// A touch pad that lays itself out on the screen from an anchor and an area, draws a background and
// a knob, and answers touch queries. Screen rectangles count y downward from the top.
#include <optional>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/resources.h"
#include "platform/ui_rect.h"

class TouchScreenVal : public eng::Component {
 public:
  enum TouchPosition { Top = 0, Middle = 1, Bottom = 2, TopLeft = 3, TopRight = 4, MiddleLeft = 5,
                       MiddleRight = 6, BottomLeft = 7, BottomRight = 8 };

  TouchScreenVal() { Initial(); }
  TouchScreenVal(eng::Rect area, TouchPosition position)
      : Position(position), ButtonArea(area.x, area.y, area.width, area.height) {
    Initial();
  }

  TouchPosition Position = Middle;
  eng::Vec4 ButtonArea{0, 0, 0, 0};  // offset from the anchor (x, y) and size (z, w), pixels
  eng::Rect AreaTouch;   // the pad on the screen
  eng::ResourceRef<eng::Texture> ImgBG;
  eng::ResourceRef<eng::Texture> ImgButton;
  bool IsPressed = false;

  void Initial();
  void Refresh();
  void Draw();
  bool OnTouchPress();
  bool OnTouchRelease();
  eng::Vec2 OnTouchDirection(bool fixdrag);
  eng::Vec2 OnDragDirection(bool fixdrag);

  static void reflect(eng::TypeBuilder<TouchScreenVal>& type);

 private:
  bool inside(eng::Vec2 touch) const;
  // A touch point in top-down screen coordinates.
  static eng::Vec2 top_down(eng::Vec2 touch);
  std::optional<eng::Vec2> follow(const eng::Touch& touch, bool fixdrag);

  eng::Vec2 controllerPositionTemp{0, 0};
  eng::Vec2 controllerPositionNext{0, 0};
  eng::Vec2 buttonPosition{0, 0};
  eng::Vec2 buttonPositionInitial{0, 0};
};
