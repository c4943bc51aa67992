#pragma once
// The audio of one engine: the backend (OpenAL with real devices, else the headless twin), the clips
// of assets/audio (registered as AudioClip resources, with synthetic placeholders for the names the
// game's scenes use), the live sources and listeners, and the record of what played.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_backend.h"
#include "platform/audio_clips.h"
#include "platform/headless_audio.h"
#include "platform/internal/world_service.h"

namespace eng {

class World;

class AudioService final : public WorldService {
 public:
  explicit AudioService(World& world);

  AudioBackend& backend() { return *backend_; }
  // The headless twin, or null when a device plays.
  HeadlessAudio* headless() { return headless_; }
  AudioClipLibrary& clips() { return clips_; }
  // Everything played so far (empty with a device).
  const std::vector<AudioRecord>& record() const { return record_; }
  // The listener that hears, or null.
  AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

  void enter(AudioSource& source);
  void exit(AudioSource& source);
  void enter(AudioListener& listener);
  void exit(AudioListener& listener);
  // Pushes the source's fields and position to its voice.
  void sync(AudioSource& source);
  // Runs a request on the backend and stamps what it recorded with the frame and game time.
  template <class F>
  void request(F&& f) {
    f(*backend_);
    stamp();
  }

  void end_frame(double real_delta) override;

 private:
  void stamp();
  void follow_listener();

  World& world_;
  AudioClipLibrary clips_;
  std::unique_ptr<AudioBackend> backend_;
  HeadlessAudio* headless_ = nullptr;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::vector<AudioRecord> record_;
};

}  // namespace eng
