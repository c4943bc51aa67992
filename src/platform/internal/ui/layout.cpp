// Rect layout: canvases cover the screen, RectTransforms place rectangles in their parents'.
#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/reflect.h"
#include "platform/internal/ui/ui_service.h"

namespace eng {

ENG_REGISTER_TYPE(Canvas, Component) {
  ENG_FIELD(sort_order);
  ENG_FIELD(scale_with_screen);
  ENG_FIELD(reference_resolution);
  ENG_FIELD(match_width_or_height);
}

ENG_REGISTER_TYPE(RectTransform, Component) {
  ENG_FIELD(anchor_min);
  ENG_FIELD(anchor_max);
  ENG_FIELD(pivot);
  ENG_FIELD(anchored_position);
  ENG_FIELD(size_delta);
}

void Canvas::on_world_enter() { ui_service().add(*this); }
void Canvas::on_world_exit() { ui_service().remove(*this); }

// Blends the width and height ratios as powers of two, so doubling one axis while halving the
// other cancels out at match 0.5. With a reference of 800x600 and a screen of 1600x600 the logs
// are 1 and 0; match 0 gives scale 2, match 1 gives 1, match 0.5 about 1.41.
float Canvas::scale_factor() const {
  // Written as negated comparisons so that NaN is turned away along with zero and negatives,
  // before the division and the logarithm.
  if (!scale_with_screen || !(reference_resolution.x > 0) || !(reference_resolution.y > 0)) return 1;
  const Vec2 screen = ui_service().screen_size();
  if (!(screen.x > 0) || !(screen.y > 0)) return 1;
  const float by_width = std::log2(screen.x / reference_resolution.x);
  const float by_height = std::log2(screen.y / reference_resolution.y);
  const float match = std::clamp(match_width_or_height, 0.0f, 1.0f);
  return std::exp2(by_width + (by_height - by_width) * match);
}

namespace {

// The search starts at t itself; pass an object's parent to leave out its own canvas. A null t
// yields null.
const Canvas* canvas_above(const Transform* t) {
  for (; t; t = t->parent())
    if (const Canvas* c = t->game_object().get_component<Canvas>()) return c;
  return nullptr;
}

Rect screen_rect() {
  const Vec2 s = ui_service().screen_size();
  return {0, 0, s.x, s.y};
}

}  // namespace

float canvas_scale_of(const GameObject& object) {
  const Canvas* c = canvas_above(&object.transform());
  return c ? c->scale_factor() : 1;
}

// Anchors are fractions of the parent; offset and size_delta are layout units, hence the scale.
// Parent 800x600 at the origin, anchors and pivot 0.5, anchored_position (10, 0), size_delta (100,
// 50), scale 2: extent is (200, 100), the pivot lands at (420, 300), the corner at (320, 250).
Rect layout_rect(const Rect& parent, const RectTransform& layout, float scale) {
  const Vec2 origin{parent.x, parent.y};
  const Vec2 size{parent.width, parent.height};
  const Vec2 lo = origin + size * layout.anchor_min;
  const Vec2 hi = origin + size * layout.anchor_max;
  const Vec2 extent = hi - lo + layout.size_delta * scale;
  const Vec2 pivot_at = lo + (hi - lo) * layout.pivot + layout.anchored_position * scale;
  const Vec2 min = pivot_at - extent * layout.pivot;
  return {min.x, min.y, extent.x, extent.y};
}

// Recurses to the root on each call, caching nothing. A canvas with none above it is the whole
// screen, whatever its own RectTransform says; a nested canvas is laid out like other children.
Rect screen_rect_of(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  const Canvas* canvas = canvas_above(parent);
  if (!canvas && object.get_component<Canvas>()) return screen_rect();
  const Rect parent_rect = parent ? screen_rect_of(parent->game_object()) : screen_rect();
  const RectTransform* layout = object.get_component<RectTransform>();
  const float scale = canvas_scale_of(object);
  Rect rect = layout ? layout_rect(parent_rect, *layout, scale) : parent_rect;
  if (!canvas) return rect;
  // Under a canvas the transform's local x and y move the laid-out rectangle, in layout units.
  const Vec3 moved = object.transform().local_position();
  rect.x += moved.x * scale;
  rect.y += moved.y * scale;
  return rect;
}

// Takes the object's local rotation only; parents' turns are not added. A quarter turn about z
// carries right to (0, 1), which reads as 90 degrees.
float screen_rotation_of(const GameObject& object) {
  if (!canvas_above(object.transform().parent())) return 0;
  const Vec3 right = object.transform().local_rotation() * vec3::right;
  return glm::degrees(std::atan2(right.y, right.x));
}

Rect RectTransform::rect() const { return screen_rect_of(game_object()); }

}  // namespace eng
