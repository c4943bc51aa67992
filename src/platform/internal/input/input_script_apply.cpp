// Playing an input script into the input model, one frame's events at a time.
#include "platform/input_script.h"

namespace eng {

// Plays each event whose frame has come and moves script.next past it, so an event is handled
// once. Kinds that InputState has no setter for here are returned through deferred, in script
// order, for the caller to carry out. The pointers refer into script.events and hold only while
// that vector is neither changed nor destroyed.
void apply_events_for_frame(InputScript& script, int64_t frame, InputState& input,
                            std::vector<const ScriptEvent*>& deferred) {
  deferred.clear();
  // Testing with <= catches up on skipped frames: with events at 3, 5 and 9, a call for frame 5
  // plays the first two.
  for (; script.next < script.events.size() && script.events[script.next].frame <= frame; ++script.next) {
    const ScriptEvent& e = script.events[script.next];
    switch (e.kind) {
      case ScriptEventKind::Key:
        input.set_key(e.key, e.down);
        break;
      case ScriptEventKind::Axis:
        input.set_axis(e.axis, e.value);
        break;
      case ScriptEventKind::Touch:
        input.add_touch(e.touch_id, e.phase, e.position);
        break;
      case ScriptEventKind::Button:
        input.set_on_screen_button(e.name, e.down);
        break;
      case ScriptEventKind::Mouse:
        input.set_mouse_position(e.position);
        break;
      case ScriptEventKind::Click:
      case ScriptEventKind::Call:
      case ScriptEventKind::Aim:
      case ScriptEventKind::Message:
        deferred.push_back(&e);
        break;
    }
  }
}

}  // namespace eng
