#pragma once
// The audio service that audio source and listener components are built on. It knows voices (one
// per audio source), clips and one listener, nothing of scene objects. Two implementations: OpenAL
// Soft for play (platform/openal_audio.h) and a headless twin that records
// (platform/headless_audio.h).
//
// Rules both keep:
// - play() restarts the voice's clip from its start; one-shots layer over it with their own
//   clip and end by themselves; stop() ends the clip and the voice's one-shots; pause() holds
//   both.
// - Pitch scales the playback speed. Time runs on real time: the game-time scale changes nothing.
// - A muted voice runs on silently (gain 0): the wrapper mutes sources of inactive objects.
// - Using a voice that does not exist is a fault (eng::Fault); a null clip plays nothing.
// - Pause-all holds every voice and clip at a point where it is; is_playing() stays true meanwhile.
#include "platform/audio_types.h"

namespace eng {

class Log;

// The settings clamped to their ranges. A non-finite value keeps the one in `previous` and is a
// warning line naming the field.
VoiceSettings sanitized(const VoiceSettings& wanted, const VoiceSettings& previous, Log& log);

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual AudioVoice create_voice() = 0;
  // Stops the voice and its one-shots and forgets it.
  virtual void destroy_voice(AudioVoice voice) = 0;

  virtual void set_clip(AudioVoice voice, AudioClipRef clip) = 0;
  virtual AudioClipRef clip(AudioVoice voice) const = 0;
  virtual void set_settings(AudioVoice voice, const VoiceSettings& settings) = 0;
  virtual VoiceSettings settings(AudioVoice voice) const = 0;

  virtual void play(AudioVoice voice) = 0;
  virtual void stop(AudioVoice voice) = 0;
  virtual void pause(AudioVoice voice) = 0;
  virtual void unpause(AudioVoice voice) = 0;
  // True while the voice's own clip plays (not its one-shots); false while paused or after a
  // non-looping clip has ended.
  virtual bool is_playing(AudioVoice voice) const = 0;
  // Seconds into the voice's own clip.
  virtual double playback_time(AudioVoice voice) const = 0;
  // The clip once over the voice's clip, at the voice's pitch, position and volume x volume_scale.
  virtual void play_one_shot(AudioVoice voice, AudioClipRef clip, float volume_scale = 1) = 0;
  // The clip once at a world point, fully positional, pitch 1; nothing to keep or stop.
  virtual void play_clip_at_point(AudioClipRef clip, Vec3 position, float volume = 1) = 0;

  virtual void set_listener(Vec3 position, Quat rotation) = 0;
  // The listener's volume, 0..1, over everything.
  virtual void set_listener_gain(float gain) = 0;
  virtual float listener_gain() const = 0;
  virtual void set_paused_all(bool paused) = 0;
  virtual bool paused_all() const = 0;

  // Once a frame with the frame's real time: reclaims finished one-shots, follows the listener.
  virtual void update(double real_dt) = 0;

  // One field of the settings.
  void set_volume(AudioVoice voice, float volume);
  void set_pitch(AudioVoice voice, float pitch);
  void set_loop(AudioVoice voice, bool loop);
  void set_position(AudioVoice voice, Vec3 position);
  void set_spatial_blend(AudioVoice voice, float blend);
  void set_distance_range(AudioVoice voice, float min_distance, float max_distance);
  void set_muted(AudioVoice voice, bool muted);
};

}  // namespace eng
