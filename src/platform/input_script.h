#pragma once
// Input scripts: a JSON file of input events by frame, for headless runs and tests.
//
//   {"events": [{"frame": 3, "key": "Space", "down": true},
//               {"frame": 3, "axis": "Horizontal", "value": 0.5},
//               {"frame": 4, "touch": {"id": 0, "phase": "began", "x": 10, "y": 20}},
//               {"frame": 5, "button": "Jump", "down": true},
//               {"frame": 6, "click": "Canvas/Pause/Resume"},
//               {"frame": 7, "call": "Door.Open"},
//               {"frame": 8, "aim": "Targets/Crate"},
//               {"frame": 9, "message": {"to": "Door", "method": "Knock", "arg": "twice"}},
//               {"frame": 10, "mouse": {"x": 640, "y": 360}},
//               {"frame": 11, "aim": "Car/Driver/Head", "intercept": true}]}
//
// Every event has a non-negative integer "frame" and exactly one action; no other fields are allowed.
// A mouse position (pixels, origin bottom left) holds until the next. Key and axis names must be engine names; a touch must begin before it moves or ends, and cannot
// begin again while down. A script that breaks any of this is refused as a whole, with one error line
// naming the event (its index in "events") and the field.
#include <cstdint>
#include <string>
#include <variant>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace eng {

enum class ScriptEventKind : uint8_t { Key, Axis, Touch, Button, Click, Call, Aim, Message, Mouse };

// The one argument of a "message" event, as the receiver's parameter type takes it.
using ScriptArg = std::variant<std::string, int, float>;

struct ScriptEvent {
  int64_t frame = 0;
  ScriptEventKind kind = ScriptEventKind::Key;
  int index = 0;     // position in the file's "events", for messages
  std::string name;  // key, axis or button name; the object path of click, aim and message; "Type.Method"
  std::string method;            // Message
  ScriptArg arg;                 // Message
  Key key = Key::Space;          // Key
  Axis axis = Axis::Horizontal;  // Axis
  bool down = false;             // Key, Button
  bool intercept = false;        // Aim: where the object will be when the bullet reaches it
  float value = 0;               // Axis
  int touch_id = 0;              // Touch
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};  // Touch, Mouse
};

struct InputScript {
  std::vector<ScriptEvent> events;  // by frame; events of one frame in file order
  size_t next = 0;                  // first event not applied yet
};

struct InputScriptResult {
  InputScript script;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

InputScriptResult parse_input_script(std::string_view json_text);
// As parse_input_script; errors start with the path.
InputScriptResult load_input_script(const std::string& path);

// Feeds the key, axis, touch and button events of every frame up to `frame` not applied yet into
// `input` (call it before input.begin_frame() of that frame). `deferred` is replaced by the click,
// call, aim and message events among them, in order, for the frame's UI phase; they point into `script`.
// Each event is applied once, so a frame costs only its own events.
void apply_events_for_frame(InputScript& script, int64_t frame, InputState& input,
                            std::vector<const ScriptEvent*>& deferred);

}  // namespace eng
