#pragma once
// Screen-space layout of the retained UI. A Canvas is a screen overlay; UI objects under it carry a
// RectTransform placing their rectangle inside the parent's. Rectangles are in screen pixels with the
// origin at the bottom left, the same as touches and the mouse.
#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class GameObject;

struct Rect {
  float x = 0;  // left
  float y = 0;  // bottom
  float width = 0;
  float height = 0;

  float x_max() const { return x + width; }
  float y_max() const { return y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included.
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x_max() && p.y >= y && p.y <= y_max(); }
  bool operator==(const Rect&) const = default;
};

// A screen-space overlay. With scale_with_screen the layout units are those of the reference
// resolution: scale = 2^lerp(log2(W / ref.x), log2(H / ref.y), match_width_or_height).
class Canvas : public Component {
 public:
  int sort_order = 0;  // higher canvases are drawn over lower ones and hit first
  bool scale_with_screen = false;
  Vec2 reference_resolution{800, 600};
  float match_width_or_height = 0;  // 0 matches the width, 1 the height

  // Pixels per layout unit on the current screen.
  float scale_factor() const;

 protected:
  void on_world_enter() override;
  void on_world_exit() override;
};

// Where a UI object's rectangle sits in its parent's: the anchors are fractions of the parent rect,
// the anchored position moves the pivot from the anchors' reference point and the size delta is added
// to the anchors' span (both in layout units, scaled by the canvas).
class RectTransform : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};
  Vec2 size_delta{100, 100};

  // The rectangle on the current screen.
  Rect rect() const;
};

// The rectangle of a UI object on the current screen: a root canvas covers the screen; an object
// with a RectTransform is laid out in its parent's rectangle; any other object takes its parent's
// (the screen at the root). Under a canvas, the rectangle is then moved by the object's transform's
// local x and y (layout units), so children follow their parents' moves.
Rect screen_rect_of(const GameObject& object);
// How far an image on the object is turned on the screen, in degrees counter-clockwise: its
// transform's local rotation about z, under a canvas; 0 elsewhere.
float screen_rotation_of(const GameObject& object);
// Lays a rectangle out in its parent's at a canvas scale; pure, for the layout above.
Rect layout_rect(const Rect& parent, const RectTransform& layout, float scale);

}  // namespace eng
