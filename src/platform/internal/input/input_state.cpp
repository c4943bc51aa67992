// The input model's feed, frame sampling and queries of keys, buttons and axes. Touches are in
// input_touches.cpp.
#include <algorithm>

#include "platform/input.h"

namespace eng {
namespace {

// Converts pixels of motion and scroll notches to axis units: 25 pixels in a frame give 2.5, one
// notch gives 0.1.
constexpr float kMouseAxisScale = 0.1f;

struct NamedButton {
  std::string_view name;
  // Either key works the button. A button with a single key repeats it, as "Jump" does, so the
  // queries can test both entries without a special case.
  Key keys[2];
};
constexpr NamedButton kNamedButtons[] = {
    {"Fire1", {Key::LeftControl, Key::Mouse0}},
    {"Fire2", {Key::LeftAlt, Key::Mouse1}},
    {"Jump", {Key::Space, Key::Space}},
};

// Returns null for an unknown name, which the button queries read as not pressed.
const NamedButton* find_named_button(std::string_view name) {
  for (const NamedButton& b : kNamedButtons)
    if (b.name == name) return &b;
  return nullptr;
}

}  // namespace

// Reserves room so that ordinary use does not allocate during a frame; the vectors can still grow
// beyond it. The two touch queues get the same capacity because latch_touches swaps them.
InputState::InputState() {
  on_screen_buttons_.reserve(8);
  touches_.reserve(10);
  touch_events_.reserve(32);
  touch_events_next_.reserve(32);
  frame_locked_ids_.reserve(10);
}

bool InputState::set_key(std::string_view name, bool down) {
  std::optional<Key> k = key_from_name(name);
  if (!k) return false;
  set_key(*k, down);
  return true;
}

// Keys reach the queries only through the next begin_frame. Mouse0 also drives the pointer, while
// set_pointer_button moves the pointer alone and leaves the key untouched.
void InputState::set_key(Key key, bool down) {
  keys_[index(key)].feed(down);
  if (key == Key::Mouse0) pointer_.feed(down);
}

void InputState::set_pointer_button(bool down) { pointer_.feed(down); }

bool InputState::set_mouse_button(int button, bool down) {
  std::optional<Key> k = mouse_button_key(button);
  if (!k) return false;
  // Going through set_key makes button 0 feed the pointer as well.
  set_key(*k, down);
  return true;
}

bool InputState::set_axis(std::string_view name, float value) {
  std::optional<Axis> a = axis_from_name(name);
  if (!a) return false;
  set_axis(*a, value);
  return true;
}

// The value stays until it is set again; begin_frame does not clear it, and axis() sees it at
// once.
void InputState::set_axis(Axis axis, float value) { held_axes_[static_cast<int>(axis)] = value; }

// A position replaces the previous one, while motion and scroll add up: motions of 3 and 4 pixels
// between two frames are sampled as 7.
void InputState::set_mouse_position(Vec2 pixels) { mouse_position_raw_ = pixels; }
void InputState::add_mouse_motion(Vec2 pixels) { motion_raw_ += pixels; }
void InputState::add_scroll(float notches) { scroll_raw_ += notches; }

void InputState::set_on_screen_button(std::string_view name, bool down) {
  for (NamedEdge& b : on_screen_buttons_) {
    if (b.name == name) {
      b.state.feed(down);
      return;
    }
  }
  // The first use of a name creates its entry, with its own copy of the text because the view may
  // not outlive the call.
  on_screen_buttons_.push_back({std::string(name), {}});
  on_screen_buttons_.back().state.feed(down);
}

// Takes the frame's sample of all that was fed since the last call. It has to run once per frame,
// before the queries: a second call would clear the down and up edges before they were seen.
void InputState::begin_frame() {
  any_key_ = any_key_down_ = false;
  for (EdgeState& k : keys_) {
    // Latching comes first, as held and down are read for the any-key flags right after it. The
    // pointer and on-screen buttons do not count towards those flags.
    k.latch();
    any_key_ = any_key_ || k.held;
    any_key_down_ = any_key_down_ || k.down;
  }
  pointer_.latch();
  for (NamedEdge& b : on_screen_buttons_) b.state.latch();
  mouse_position_ = mouse_position_raw_;
  motion_ = motion_raw_;
  scroll_ = scroll_raw_;
  // The sums restart from zero so that a movement counts in one frame only. The raw position is
  // kept, since a mouse at rest is still somewhere.
  motion_raw_ = Vec2{0, 0};
  scroll_raw_ = 0;
  latch_touches();
}

bool InputState::key(std::string_view name) const {
  std::optional<Key> k = key_from_name(name);
  return k && key(*k);
}
bool InputState::key_down(std::string_view name) const {
  std::optional<Key> k = key_from_name(name);
  return k && key_down(*k);
}
bool InputState::key_up(std::string_view name) const {
  std::optional<Key> k = key_from_name(name);
  return k && key_up(*k);
}

bool InputState::mouse_button(int button) const {
  std::optional<Key> k = mouse_button_key(button);
  return k && key(*k);
}
bool InputState::mouse_button_down(int button) const {
  std::optional<Key> k = mouse_button_key(button);
  return k && key_down(*k);
}
bool InputState::mouse_button_up(int button) const {
  std::optional<Key> k = mouse_button_key(button);
  return k && key_up(*k);
}

bool InputState::button(std::string_view name) const {
  const NamedButton* b = find_named_button(name);
  return b && (key(b->keys[0]) || key(b->keys[1]));
}
// Edges are taken per key: with LeftControl already held, pressing Mouse0 reports "Fire1" down
// again.
bool InputState::button_down(std::string_view name) const {
  const NamedButton* b = find_named_button(name);
  return b && (key_down(b->keys[0]) || key_down(b->keys[1]));
}
bool InputState::button_up(std::string_view name) const {
  const NamedButton* b = find_named_button(name);
  return b && (key_up(b->keys[0]) || key_up(b->keys[1]));
}

// The pointer refers into a vector that set_on_screen_button may grow, so it is for immediate use
// only.
const EdgeState* InputState::find_on_screen_button(std::string_view name) const {
  for (const NamedEdge& b : on_screen_buttons_)
    if (b.name == name) return &b.state;
  return nullptr;
}
bool InputState::on_screen_button(std::string_view name) const {
  const EdgeState* s = find_on_screen_button(name);
  return s && s->held;
}
bool InputState::on_screen_button_down(std::string_view name) const {
  const EdgeState* s = find_on_screen_button(name);
  return s && s->down;
}
bool InputState::on_screen_button_up(std::string_view name) const {
  const EdgeState* s = find_on_screen_button(name);
  return s && s->up;
}

float InputState::axis(std::string_view name) const {
  std::optional<Axis> a = axis_from_name(name);
  return a ? axis(*a) : 0.0f;
}

// Adds the value set from outside to what keys or the mouse contribute. Horizontal and Vertical
// are clamped, so a held 0.5 plus D gives 1, not 1.5; the mouse axes have no limit.
float InputState::axis(Axis a) const {
  const float held = held_axes_[static_cast<int>(a)];
  // Two keys for the same direction count once, and opposite directions cancel out: A with D gives
  // 0.
  auto keys_direction = [this](Key negative_a, Key negative_b, Key positive_a, Key positive_b) {
    const float negative = (key(negative_a) || key(negative_b)) ? 1.0f : 0.0f;
    const float positive = (key(positive_a) || key(positive_b)) ? 1.0f : 0.0f;
    return positive - negative;
  };
  switch (a) {
    case Axis::Horizontal:
      return std::clamp(held + keys_direction(Key::LeftArrow, Key::A, Key::RightArrow, Key::D), -1.0f, 1.0f);
    case Axis::Vertical:
      return std::clamp(held + keys_direction(Key::DownArrow, Key::S, Key::UpArrow, Key::W), -1.0f, 1.0f);
    case Axis::MouseX:
      return held + motion_.x * kMouseAxisScale;
    case Axis::MouseY:
      return held + motion_.y * kMouseAxisScale;
    case Axis::MouseScrollWheel:
      return held + scroll_ * kMouseAxisScale;
  }
  return 0.0f;
}

}  // namespace eng
