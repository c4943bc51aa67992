#pragma once
// Plain audio values shared by the clip library, the backends and the audio source components:
// clips of 16-bit PCM, voice settings, the mix a voice gets, and the events the headless twin
// records.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

// A sound: interleaved signed 16-bit frames, one or two channels.
struct AudioClip {
  std::string name;
  int sample_rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;

  size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  // Length in seconds.
  double length() const {
    return sample_rate > 0 ? static_cast<double>(frames()) / sample_rate : 0.0;
  }
};

// Clips are shared: a backend keeps the clips it plays (and its device buffers of them) alive.
using AudioClipRef = std::shared_ptr<const AudioClip>;

// A voice is one audio source of the scene: its own clip plus the one-shots layered over it.
using AudioVoice = uint32_t;
inline constexpr AudioVoice kNoVoice = 0;

// What an audio source sets on its voice. Backends clamp the values (see sanitized() in the
// backend header): volume 0..1, pitch 0..3, spatial blend 0..1, 0 <= min distance <= max distance.
struct VoiceSettings {
  float volume = 1;
  float pitch = 1;  // playback speed; the game-time scale does not touch it
  bool loop = false;
  Vec3 position{0, 0, 0};    // world position, engine coordinates
  float spatial_blend = 0;   // 0 plays flat (2D), 1 fully positional (3D)
  float min_distance = 1;    // full volume up to here
  float max_distance = 500;  // attenuation stops growing beyond here
  bool muted = false;        // a source on an inactive object: runs on, but is silent
  bool operator==(const VoiceSettings&) const = default;
};

// How loud a voice is and where it is heard from, relative to the listener.
struct AudioMix {
  float gain = 1;     // volume x distance attenuation (blended), 0 when muted; listener gain apart
  Vec3 pan{0, 0, 0};  // unit direction in listener space (engine axes), or zero for centred
};

enum class AudioEventKind { Play, OneShot, Stop, Pause, Unpause, ClipAtPoint };
const char* to_string(AudioEventKind kind);

// One thing the game asked the audio to do, as the headless twin records it.
struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  double time = 0;              // audio clock (sum of update steps) when it was asked
  AudioVoice voice = kNoVoice;  // none for a clip at a point
  std::string clip;             // empty for stop, pause and unpause
  float pitch = 1;
  float volume = 1;  // the voice's volume, times the one-shot's scale
  Vec3 position{0, 0, 0};
  bool muted = false;
};

}  // namespace eng
