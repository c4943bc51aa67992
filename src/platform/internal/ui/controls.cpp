// Buttons, toggles and their groups, sliders, scrollbars and scroll views.
#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/reflect.h"
#include "platform/ui_graphics.h"
#include "platform/internal/ui/ui_service.h"
#include "platform/internal/world.h"

namespace eng {

ENG_REGISTER_TYPE(Selectable, Component) { ENG_FIELD(interactable); }

ENG_REGISTER_TYPE(Button, Selectable) {
  ENG_FIELD(on_click_targets);
  ENG_FIELD(on_click_methods);
  ENG_FIELD(on_click_arguments);
}

ENG_REGISTER_TYPE(ToggleGroup, Component) { ENG_FIELD(allow_switch_off); }

ENG_REGISTER_TYPE(Toggle, Selectable) { Toggle::reflect(type); }

void Toggle::reflect(TypeBuilder<Toggle>& type) {
  ENG_FIELD(is_on_);
  ENG_FIELD(group);
  ENG_FIELD(graphic);
  ENG_FIELD(on_value_changed_targets);
  ENG_FIELD(on_value_changed_methods);
  ENG_FIELD(on_value_changed_arguments);
}

ENG_REGISTER_TYPE(Slider, Selectable) { Slider::reflect(type); }

void Slider::reflect(TypeBuilder<Slider>& type) {
  type.field("min_value", &Slider::min_);
  type.field("max_value", &Slider::max_);
  ENG_FIELD(whole_numbers_);
  ENG_FIELD(value_);
  ENG_FIELD(direction);
  ENG_FIELD(on_value_changed_targets);
  ENG_FIELD(on_value_changed_methods);
  ENG_FIELD(on_value_changed_arguments);
}

ENG_REGISTER_TYPE(Scrollbar, Selectable) { Scrollbar::reflect(type); }

void Scrollbar::reflect(TypeBuilder<Scrollbar>& type) {
  ENG_FIELD(value_);
  ENG_FIELD(size_);
  ENG_FIELD(direction);
  ENG_FIELD(on_value_changed_targets);
  ENG_FIELD(on_value_changed_methods);
  ENG_FIELD(on_value_changed_arguments);
}

ENG_REGISTER_TYPE(ScrollRect, Selectable) {
  ENG_FIELD(content);
  ENG_FIELD(horizontal);
  ENG_FIELD(vertical);
}

// Gives 0 to 1 along the direction: with x 100 and width 200, a point at 150 gives 0.25 left to
// right and 0.75 right to left.
float fraction_along(const Rect& rect, SliderDirection direction, Vec2 point) {
  const bool across = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const float length = across ? rect.width : rect.height;
  // Written as a negation so that a NaN length is caught along with zero and negative ones.
  if (!(length > 0)) return 0;
  const float f = clamp01(across ? (point.x - rect.x) / length : (point.y - rect.y) / length);
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom ? 1 - f : f;
}

// Button.

void Button::on_world_enter() { on_click.core().bind(*this, on_click_targets, on_click_methods, on_click_arguments); }

void Button::click() { on_click.core().invoke(*this, {}); }

// Toggle and its group.

void Toggle::on_world_enter() {
  on_value_changed.core().bind(*this, on_value_changed_targets, on_value_changed_methods, on_value_changed_arguments);
  // Shows the loaded state without raising the change event.
  show_state();
}

void Toggle::show_state() const {
  if (Image* mark = graphic.get()) mark->set_enabled(is_on_);
}

// Raises no event and skips the group rules, so other toggles of the group keep their state.
void Toggle::set_is_on_silently(bool on) {
  is_on_ = on;
  show_state();
}

void Toggle::set_is_on(bool on) {
  if (on == is_on_) return;
  ToggleGroup* g = group.get();
  // A group that forbids switching off keeps its active toggle on; the way to turn it off is to
  // turn on another.
  if (!on && g && g->in_world() && !g->allow_switch_off) return;
  // The others go off first, so their listeners run while this toggle still reads as off.
  if (on && g && g->in_world()) g->turned_on(*this);
  change(on);
}

// State and mark are updated before the event, so listeners see the new value. The group rules are
// not consulted here, which lets turned_on() switch a toggle off even when the group forbids it.
void Toggle::change(bool on) {
  is_on_ = on;
  show_state();
  on_value_changed.core().invoke(*this, std::any(on));
}

void Toggle::click() { set_is_on(!is_on_); }

void ToggleGroup::turned_on(const Toggle& toggle) {
  // The group keeps no list of members, so every toggle found is checked for pointing at this
  // group.
  for (Component* c : current_world().find_objects_of_type(type_of<Toggle>())) {
    auto* t = static_cast<Toggle*>(c);
    if (t != &toggle && t->in_world() && t->is_on() && t->group.get() == this) t->change(false);
  }
}

// Slider.

float Slider::clamp_value(float v) const {
  // The ends may be given in reverse, while std::clamp needs them in order.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_numbers_ ? std::round(v) : v;
}

// NaN would pass through the clamp, so it is read as the minimum end.
float Slider::value() const { return std::isnan(value_) ? clamp_value(min_) : clamp_value(value_); }

void Slider::set_value(float v) {
  if (std::isnan(v)) return;
  // Compares with the readable value, not the raw field: a stored 12 in a range of 0 to 10 reads
  // as 10, so setting 10 raises no event.
  const float before = value();
  value_ = clamp_value(v);
  if (value_ != before) on_value_changed.core().invoke(*this, std::any(value_));
}

void Slider::set_whole_numbers(bool whole) {
  whole_numbers_ = whole;
  // The flag is already set, so the old value is read as rounded too; the field takes the rounded
  // number without an event.
  set_value(value_);
}

void Slider::pointer_down(Vec2 position) {
  // Starts from min_ even when the ends are reversed: from 10 to 20, a quarter of the way gives
  // 12.5.
  set_value(min_ + (max_ - min_) * fraction_along(screen_rect_of(game_object()), direction, position));
}

void Slider::pointer_drag(Vec2 position, Vec2) { pointer_down(position); }

void Slider::on_world_enter() {
  // Brings a loaded value into range by plain assignment, so no event is raised.
  value_ = value();
  on_value_changed.core().bind(*this, on_value_changed_targets, on_value_changed_methods, on_value_changed_arguments);
}

// Scrollbar.

float Scrollbar::value() const { return std::isnan(value_) ? 0 : clamp01(value_); }

void Scrollbar::set_value(float v) {
  if (std::isnan(v)) return;
  const float before = value();
  value_ = clamp01(v);
  if (value_ != before) on_value_changed.core().invoke(*this, std::any(value_));
}

float Scrollbar::size() const { return std::isnan(size_) ? 0 : clamp01(size_); }

void Scrollbar::set_size(float s) {
  if (!std::isnan(s)) size_ = clamp01(s);
}

void Scrollbar::pointer_down(Vec2 position) {
  const float f = fraction_along(screen_rect_of(game_object()), direction, position);
  const float s = size();
  // Centres the handle on the pointer. A handle of size s travels over 1 - s, so f 0.3 with s 0.2
  // gives 0.2 / 0.8 = 0.25. A full-size handle has no travel, and the test avoids dividing by
  // zero.
  set_value(s >= 1 ? 0 : (f - s * 0.5f) / (1 - s));
}

void Scrollbar::pointer_drag(Vec2 position, Vec2) { pointer_down(position); }

void Scrollbar::on_world_enter() {
  value_ = value();
  size_ = size();
  on_value_changed.core().bind(*this, on_value_changed_targets, on_value_changed_methods, on_value_changed_arguments);
}

// Scroll view.

Vec2 ScrollRect::normalized_position() const {
  const RectTransform* c = content.get();
  if (!c) return {0, 0};
  const Rect view = screen_rect_of(game_object()), r = c->rect();
  const Vec2 range{r.width - view.width, r.height - view.height};
  return {range.x > 0 ? (view.x - r.x) / range.x : 0, range.y > 0 ? (view.y - r.y) / range.y : 0};
}

void ScrollRect::set_normalized_position(Vec2 position) {
  // Content must be set here; pointer_drag() returns earlier when it is not.
  RectTransform& c = *content;
  const Rect view = screen_rect_of(game_object()), r = c.rect();
  // An axis without overflow gets range 0, which lines its lower edge up with the view whatever
  // position is asked for.
  const Vec2 range{std::max(0.0f, r.width - view.width), std::max(0.0f, r.height - view.height)};
  const Vec2 wanted{view.x - position.x * range.x, view.y - position.y * range.y};
  // The rects are in screen units, so the shift is divided by the canvas scale before it is added
  // to the anchored position.
  c.anchored_position += (wanted - Vec2{r.x, r.y}) / canvas_scale_of(c.game_object());
}

void ScrollRect::pointer_drag(Vec2, Vec2 delta) {
  RectTransform* c = content.get();
  if (!c) return;
  const Rect view = screen_rect_of(game_object()), r = c->rect();
  const bool move_x = horizontal && r.width > view.width, move_y = vertical && r.height > view.height;
  c->anchored_position += Vec2{move_x ? delta.x : 0, move_y ? delta.y : 0} / canvas_scale_of(c->game_object());
  // The content is moved freely first, then its position is read back and clamped, which stops the
  // drag at the edges.
  const Vec2 at = normalized_position();
  set_normalized_position({clamp01(at.x), clamp01(at.y)});
}

}  // namespace eng
