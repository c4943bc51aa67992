#pragma once
// Input scripts: timed input events for headless runs. Keys, axes, touches and touch buttons feed
// the input model before their frame samples it; clicks, calls and aims act in that frame's UI phase.
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input.h"

namespace eng {

struct ScriptEvent {
  enum class Kind { Key, Axis, Touch, Button, Click, Call, Aim };
  int64_t frame = 0;
  Kind kind = Kind::Key;
  std::string name;  // key, axis, button, click path, "Type.Method" or aim path
  bool down = false;
  float value = 0;
  int touch_id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
};

class InputScript {
 public:
  // Parses a script; on error returns the one line that names the event and field.
  static std::variant<InputScript, std::string> parse(std::string_view json_text);
  static std::variant<InputScript, std::string> load(const std::filesystem::path& file);

  // Feeds the events of `frame` to the input model and returns the ones that act in the UI phase.
  // Frames are run in increasing order; events of frames before the first one asked for are fed then.
  std::vector<const ScriptEvent*> feed(int64_t frame, InputState& input);
  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  std::vector<ScriptEvent> events_;  // by frame, stable
  size_t next_ = 0;
};

}  // namespace eng
