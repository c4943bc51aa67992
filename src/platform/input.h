#pragma once
// The input model: raw events are fed at any time (by a window or an input script) and sampled once
// per frame by begin_frame(), which latches everything the frame's queries read.
//
// Edges. A key (mouse button, on-screen button) changes its latched state at most once per frame,
// so every press and every release is seen in exactly one frame:
//   - a press reads key_down() and key() in the first frame sampled after it, key() until released;
//   - a release reads key_up() in the first frame sampled after it;
//   - a press and a release between two samples read key_down() (and key()) in the first frame and
//     key_up() in the next one; a release and a press while held read key_up() then key_down().
//   Several taps between two samples count as one.
//
// Axes. A fed axis value (set_axis) is held until it is fed again. "Mouse X" / "Mouse Y" read the held
// value plus the frame's mouse motion × 0.1; "Mouse ScrollWheel" the held value plus the frame's scroll
// notches × 0.1. "Horizontal" / "Vertical" read the held value plus the arrow and WASD keys (−1, 0 or
// 1, no smoothing), clamped to [−1, 1]. An unknown axis reads 0.
//
// Touches. touches() lists the touches of the frame in the order they began. A touch shows at most one
// of Began / Ended (Cancelled) per frame: events that follow a Began in the same frame wait for the
// next frame. A touch with no event reads Stationary; a touch that read Ended is gone the next frame.
// A Moved for an unknown id begins a touch there, a Began for a touch already down moves it, an Ended
// for an unknown id is ignored.
//
// Steady frames allocate nothing: every table is sized up front or grows only on a first use.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_keys.h"
#include "platform/math.h"

namespace eng {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};  // screen pixels, origin bottom left
  Vec2 delta{0, 0};     // movement since the previous frame
};

enum class Axis : uint8_t { Horizontal, Vertical, MouseX, MouseY, MouseScrollWheel };
inline constexpr int kAxisCount = 5;
std::optional<Axis> axis_from_name(std::string_view name);  // "Horizontal", "Mouse X", ...

// One pressable thing's raw feed and latched edges.
struct EdgeState {
  bool raw = false;  // fed state
  bool saw_press = false;
  bool saw_release = false;
  bool held = false;  // latched for the frame
  bool down = false;
  bool up = false;

  void feed(bool is_down);
  void latch();
};

class InputState {
 public:
  InputState();

  // Raw feed. Unknown names return false and change nothing; the caller logs them.
  bool set_key(std::string_view name, bool down);
  void set_key(Key key, bool down);
  bool set_mouse_button(int button, bool down);  // 0 to 6
  bool set_axis(std::string_view name, float value);
  void set_axis(Axis axis, float value);
  void set_mouse_position(Vec2 pixels);
  void add_mouse_motion(Vec2 pixels);
  void add_scroll(float notches);
  void set_on_screen_button(std::string_view name, bool down);
  // The UI's pointer button alone: the left mouse button as the UI sees it, without pressing Mouse0
  // (and so "Fire1"). The window feeds clicks this way while the cursor is free; Mouse0 feeds both.
  void set_pointer_button(bool down);
  // False for a phase that is not an event (Stationary).
  bool add_touch(int id, TouchPhase phase, Vec2 position);

  // Samples the feed for a new frame.
  void begin_frame();

  // Queries of the current frame. Unknown names read as not pressed.
  bool key(std::string_view name) const;
  bool key_down(std::string_view name) const;
  bool key_up(std::string_view name) const;
  bool key(Key key) const { return keys_[index(key)].held; }
  bool key_down(Key key) const { return keys_[index(key)].down; }
  bool key_up(Key key) const { return keys_[index(key)].up; }
  bool mouse_button(int button) const;
  bool mouse_button_down(int button) const;
  bool mouse_button_up(int button) const;
  // The engine's named buttons: "Fire1" (LeftControl, Mouse0), "Fire2" (LeftAlt, Mouse1), "Jump"
  // (Space). Held when any of its keys is held; down or up when any of its keys is.
  bool button(std::string_view name) const;
  bool button_down(std::string_view name) const;
  bool button_up(std::string_view name) const;
  bool pointer_button() const { return pointer_.held; }
  bool pointer_button_down() const { return pointer_.down; }
  bool pointer_button_up() const { return pointer_.up; }
  bool on_screen_button(std::string_view name) const;
  bool on_screen_button_down(std::string_view name) const;
  bool on_screen_button_up(std::string_view name) const;
  float axis(std::string_view name) const;
  float axis(Axis axis) const;
  std::span<const Touch> touches() const { return touches_; }
  Vec2 mouse_position() const { return mouse_position_; }
  bool any_key() const { return any_key_; }            // a key or mouse button held
  bool any_key_down() const { return any_key_down_; }  // a key or mouse button pressed this frame

 private:
  struct NamedEdge {
    std::string name;
    EdgeState state;
  };
  struct TouchEvent {
    int id;
    TouchPhase phase;
    Vec2 position;
  };

  static int index(Key key) { return static_cast<int>(key); }
  const EdgeState* find_on_screen_button(std::string_view name) const;
  void latch_touches();
  void apply_touch_event(const TouchEvent& event);

  EdgeState keys_[kKeyCount];
  EdgeState pointer_;
  std::vector<NamedEdge> on_screen_buttons_;
  float held_axes_[kAxisCount] = {};
  Vec2 mouse_position_raw_{0, 0};
  Vec2 mouse_position_{0, 0};
  Vec2 motion_raw_{0, 0};
  Vec2 motion_{0, 0};
  float scroll_raw_ = 0;
  float scroll_ = 0;
  bool any_key_ = false;
  bool any_key_down_ = false;
  std::vector<Touch> touches_;
  std::vector<TouchEvent> touch_events_;
  std::vector<TouchEvent> touch_events_next_;
  std::vector<int> frame_locked_ids_;  // ids that showed Began or Ended this frame, or have events waiting
};

}  // namespace eng
