// The input script reader, and the playing of what it accepts.
#include "fuzz_files.h"
#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::InputScriptResult result = eng::parse_input_script(eng::fuzz::as_text(data, size));
  if (!result.ok()) return 0;
  eng::InputState input;
  std::vector<const eng::ScriptEvent*> deferred;
  for (int64_t frame = 0; result.script.next < result.script.events.size() && frame < 1000; ++frame) {
    eng::apply_events_for_frame(result.script, frame, input, deferred);
    input.begin_frame();
  }
  return 0;
}
