#pragma once
// Sound through OpenAL Soft on the default device.
#include <memory>
#include <string>

#include "platform/audio_backend.h"

namespace eng {

class Log;

struct OpenALOpen {
  std::unique_ptr<AudioBackend> audio;  // null when there is no device
  std::string reason;                   // why not, when null
};

// Opens the default output device. Only one OpenAL backend should exist at a time (it makes its
// context the current one).
OpenALOpen open_openal_audio(Log& log);

// OpenAL when a device opens; otherwise an info line with the reason and the silent headless twin.
std::unique_ptr<AudioBackend> open_audio_or_headless(Log& log);

}  // namespace eng
