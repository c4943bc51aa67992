/*
 * Turns raw key, button and touch events into state that stays steady for a whole frame. Events
 * arriving between frames only mark edges and touch tracks; begin_frame latches them, and the
 * queries read the latched result until the next begin_frame. Axes bypass this, so set_axis takes
 * effect at once. Keys come from a fixed name table, whereas buttons and axes are created when
 * first set.
 */
#include "platform/input.h"

#include <algorithm>

namespace eng {

namespace {

// The order fixes each key's index into keys_: letters take 0 to 25, Alpha0 to Alpha9 26 to 35, F1
// to F12 36 to 47, and the named keys follow from 48.
std::vector<std::string> make_key_names() {
  std::vector<std::string> names;
  for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
  for (int i = 0; i <= 9; ++i) names.push_back("Alpha" + std::to_string(i));
  for (int i = 1; i <= 12; ++i) names.push_back("F" + std::to_string(i));
  for (const char* n : {"Space", "Escape", "Return", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl",
                        "RightControl", "LeftAlt", "RightAlt", "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
                        "Mouse0", "Mouse1", "Mouse2"})
    names.emplace_back(n);
  return names;
}

const std::vector<std::string>& key_names() {
  static const std::vector<std::string> names = make_key_names();
  return names;
}

}  // namespace

int InputState::key_count() { return static_cast<int>(key_names().size()); }

int InputState::key_index(std::string_view name) {
  const auto& names = key_names();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

bool InputState::is_key_name(std::string_view name) { return key_index(name) >= 0; }

void InputState::Edge::feed(bool is_down) {
  // Repeated events for an unchanged state are dropped, so a key that stays down does not count as
  // pressed again.
  if (is_down == raw) return;
  raw = is_down;
  (is_down ? pressed : released) = true;
}

void InputState::Edge::latch() {
  // Delivers the release that the previous latch put off, if there was one.
  up = release_next;
  release_next = false;
  down = pressed;
  if (pressed && released && !raw) {
    // Down and up between two frames: held for this frame, released in the next.
    held = true;
    // Without the delay a quick tap would never read as held. The first frame shows down and held,
    // the next shows up only.
    release_next = true;
  } else {
    held = raw;
    // A key released and pressed again between two frames reports down but no up, because it ends
    // the interval held.
    up = up || (released && !pressed);
  }
  // Cleared so that an edge is reported in one frame only.
  pressed = released = false;
}

bool InputState::set_key(std::string_view name, bool down) {
  int i = key_index(name);
  // An unknown key is refused, unlike an unknown button, which set_button adds.
  if (i < 0) return false;
  keys_[static_cast<size_t>(i)].feed(down);
  return true;
}

void InputState::set_axis(std::string_view name, float value) {
  for (auto& [n, v] : axes_)
    if (n == name) {
      v = value;
      return;
    }
  axes_.emplace_back(std::string(name), value);
}

void InputState::set_button(std::string_view name, bool down) {
  for (auto& b : buttons_)
    if (b.name == name) {
      b.edge.feed(down);
      return;
    }
  buttons_.push_back({std::string(name), {}});
  buttons_.back().edge.feed(down);
}

void InputState::touch_event(int id, TouchPhase phase, Vec2 position) {
  auto it = std::find_if(tracks_.begin(), tracks_.end(), [id](const TouchTrack& t) { return t.touch.id == id; });
  if (it == tracks_.end()) {
    // An end for a touch that is not tracked is ignored; any other phase starts a track as Began,
    // even if the event said otherwise.
    if (phase == TouchPhase::Ended) return;
    tracks_.push_back({{id, TouchPhase::Began, position, {0, 0}}, true});
    return;
  }
  // A touch that began since the last frame stays "began" for its first frame.
  it->touch.delta += position - it->touch.position;
  // Replaced only after the delta has used the old position: moves from 10 to 14 to 19 within one
  // frame add up to 9.
  it->touch.position = position;
  // Ended overrides even a fresh Began, since begin_frame removes tracks by that phase.
  if (!(it->fed && it->touch.phase == TouchPhase::Began) || phase == TouchPhase::Ended) it->touch.phase = phase;
  it->fed = true;
}

void InputState::begin_frame() {
  for (auto& k : keys_) k.latch();
  for (auto& b : buttons_) b.edge.latch();
  touches_.clear();
  for (auto& t : tracks_) {
    // No event since the last frame means that the finger rests.
    if (!t.fed) {
      t.touch.phase = TouchPhase::Stationary;
      t.touch.delta = {0, 0};
    }
    touches_.push_back(t.touch);
    t.fed = false;
    t.touch.delta = {0, 0};
  }
  // Runs after the copy into touches_, so an ended touch is still visible for one frame.
  std::erase_if(tracks_, [](const TouchTrack& t) { return t.touch.phase == TouchPhase::Ended; });
}

bool InputState::key(std::string_view name) const {
  int i = key_index(name);
  return i >= 0 && keys_[static_cast<size_t>(i)].held;
}
bool InputState::key_down(std::string_view name) const {
  int i = key_index(name);
  return i >= 0 && keys_[static_cast<size_t>(i)].down;
}
bool InputState::key_up(std::string_view name) const {
  int i = key_index(name);
  return i >= 0 && keys_[static_cast<size_t>(i)].up;
}

namespace {
const char* mouse_name(int button) {
  static const char* names[] = {"Mouse0", "Mouse1", "Mouse2"};
  // A button outside 0..2 gives an empty name, which matches no key, so the queries return false.
  return button >= 0 && button < 3 ? names[button] : "";
}
}  // namespace

bool InputState::mouse_button(int button) const { return key(mouse_name(button)); }
bool InputState::mouse_button_down(int button) const { return key_down(mouse_name(button)); }
bool InputState::mouse_button_up(int button) const { return key_up(mouse_name(button)); }

bool InputState::any_key() const {
  // Mouse buttons share the key table, so they count here too.
  return std::any_of(keys_.begin(), keys_.end(), [](const Edge& e) { return e.held; });
}
bool InputState::any_key_down() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Edge& e) { return e.down; });
}

float InputState::axis(std::string_view name) const {
  for (const auto& [n, v] : axes_)
    if (n == name) return v;
  return 0;
}

// Null for a button that was never set, which the queries read as false. The pointer leads into
// buttons_ and may dangle once set_button adds an entry, so use it at once.
const InputState::Edge* InputState::named(std::string_view name) const {
  for (const auto& b : buttons_)
    if (b.name == name) return &b.edge;
  return nullptr;
}

bool InputState::button(std::string_view name) const {
  const Edge* e = named(name);
  return e && e->held;
}
bool InputState::button_down(std::string_view name) const {
  const Edge* e = named(name);
  return e && e->down;
}
bool InputState::button_up(std::string_view name) const {
  const Edge* e = named(name);
  return e && e->up;
}

}  // namespace eng
