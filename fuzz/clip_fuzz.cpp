// The animation clip reader.
#include "fuzz_files.h"
#include "platform/internal/animation/clip_file.h"

// No exception is caught here, so one thrown by the parser ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  eng::parse_animation_clip(eng::fuzz::as_text(data, size), "Fuzz", error);
  return 0;
}
