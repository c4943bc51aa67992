/*
 * Holds the audio code that needs no particular device: names for event kinds, range checks for
 * voice settings, and setters for single properties. Each setter copies the voice's current
 * settings, changes its own part and hands the whole set to set_settings, so a backend has one
 * entry point for all of these changes.
 */
#include "platform/audio_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace eng {

const char* to_string(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play:
      return "play";
    case AudioEventKind::OneShot:
      return "one-shot";
    case AudioEventKind::Stop:
      return "stop";
    case AudioEventKind::Pause:
      return "pause";
    case AudioEventKind::Unpause:
      return "unpause";
    case AudioEventKind::ClipAtPoint:
      return "clip at point";
  }
  // Reached by a value that has no case above.
  return "play";
}

namespace {

// The wanted value clamped, or the previous one with a warning when the wanted one is not finite.
float checked(float wanted, float previous, float lo, float hi, const char* field, Log& log) {
  // Must come before the clamp: NaN compares false with both bounds and would slip through.
  // Infinity also keeps the previous value instead of becoming the nearest limit.
  if (!std::isfinite(wanted)) {
    log.warning("Audio", fmt::format("{} {} is not a number; kept {}", field, wanted, previous));
    return previous;
  }
  return std::clamp(wanted, lo, hi);
}

}  // namespace

// Fields not checked here, such as loop and muted, pass through as wanted.
VoiceSettings sanitized(const VoiceSettings& wanted, const VoiceSettings& previous, Log& log) {
  VoiceSettings s = wanted;
  s.volume = checked(wanted.volume, previous.volume, 0, 1, "volume", log);
  s.pitch = checked(wanted.pitch, previous.pitch, 0, 3, "pitch", log);
  s.spatial_blend =
      checked(wanted.spatial_blend, previous.spatial_blend, 0, 1, "spatial blend", log);
  s.min_distance =
      checked(wanted.min_distance, previous.min_distance, 0, 1e9f, "min distance", log);
  // The lower bound is the min distance settled just above, so the order matters: a wanted range
  // of 5 to 2 becomes 5 to 5.
  s.max_distance = checked(wanted.max_distance, previous.max_distance, s.min_distance, 1e9f,
                           "max distance", log);
  // One bad component rejects the whole position, and the break keeps it to a single warning.
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(wanted.position[i])) {
      log.warning("Audio", "position is not finite; kept the previous one");
      s.position = previous.position;
      break;
    }
  return s;
}

void AudioBackend::set_volume(AudioVoice voice, float volume) {
  VoiceSettings s = settings(voice);
  s.volume = volume;
  set_settings(voice, s);
}

void AudioBackend::set_pitch(AudioVoice voice, float pitch) {
  VoiceSettings s = settings(voice);
  s.pitch = pitch;
  set_settings(voice, s);
}

void AudioBackend::set_loop(AudioVoice voice, bool loop) {
  VoiceSettings s = settings(voice);
  s.loop = loop;
  set_settings(voice, s);
}

void AudioBackend::set_position(AudioVoice voice, Vec3 position) {
  VoiceSettings s = settings(voice);
  s.position = position;
  set_settings(voice, s);
}

void AudioBackend::set_spatial_blend(AudioVoice voice, float blend) {
  VoiceSettings s = settings(voice);
  s.spatial_blend = blend;
  set_settings(voice, s);
}

// Both ends go in one call, so moving from 1..10 to 20..50 does not pass through an inverted
// 20..10.
void AudioBackend::set_distance_range(AudioVoice voice, float min_distance, float max_distance) {
  VoiceSettings s = settings(voice);
  s.min_distance = min_distance;
  s.max_distance = max_distance;
  set_settings(voice, s);
}

void AudioBackend::set_muted(AudioVoice voice, bool muted) {
  VoiceSettings s = settings(voice);
  s.muted = muted;
  set_settings(voice, s);
}

}  // namespace eng
