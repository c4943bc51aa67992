#pragma once
// Sound on scene objects: audio sources play clips from their object's position, and the audio
// listener hears them from its own. Both sit on the engine's audio service (one per engine), which
// owns the backend (OpenAL, or the recording headless twin) and the clips of assets/audio.
//
// - The fields are the truth: every call and every frame pushes them to the source's voice, so a
//   pitch set just before play() is the pitch it plays at.
// - A source takes part while it is enabled on an active object. Leaving (disabled, object
//   deactivated, destroyed) stops it; play() and play_one_shot() outside are a warning and silent.
//   Entering with play_on_awake and a clip plays it.
// - Pitch scales the playback speed and the game-time scale never touches it.
// - One listener hears: the first that entered among those enabled on active objects. One listener
//   per camera object is the scenes' job (cameras switched over switch their listeners too).
#include <cstdint>
#include <vector>

#include "platform/audio_types.h"
#include "platform/component.h"
#include "platform/resources.h"

namespace eng {

// One request the headless twin recorded, with the frame and game time it was made in.
struct AudioRecord {
  int64_t frame = 0;
  double game_time = 0;
  AudioEvent event;
};

// Everything the current engine played so far, for tests and the report (empty with a device).
const std::vector<AudioRecord>& played_audio();

class AudioSource : public Component {
 public:
  ResourceRef<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool play_on_awake = true;
  float spatial_blend = 0;  // 0 flat, 1 fully positional
  float min_distance = 1;
  float max_distance = 500;
  bool mute = false;

  // Restarts the clip from its start.
  void play();
  void stop();
  void pause();
  void unpause();
  // True while the source's own clip plays (not its one-shots).
  bool is_playing() const;
  // Seconds into the source's own clip.
  double time() const;
  // The clip once over the source's own, at its pitch, position and volume x volume_scale.
  void play_one_shot(const ResourceRef<AudioClip>& one_shot, float volume_scale = 1);
  void play_one_shot(AudioClipRef one_shot, float volume_scale = 1);
  // The clip once at a world point, fully positional, pitch 1.
  static void play_clip_at_point(const ResourceRef<AudioClip>& clip, Vec3 position, float volume = 1);
  static void play_clip_at_point(AudioClipRef clip, Vec3 position, float volume = 1);

  AudioVoice voice() const { return voice_; }

 protected:
  void on_world_enter() override;
  void on_world_exit() override;

 private:
  friend class AudioService;
  // The settings the fields ask for, at the object's position.
  VoiceSettings wanted_settings() const;
  AudioVoice voice_ = kNoVoice;
};

class AudioListener : public Component {
 public:
  // The listener's volume, 0..1, over all sound of the current engine.
  static void set_volume(float volume);
  static float volume();
  // Holds (true) or resumes every sound of the current engine.
  static void set_pause(bool paused);
  static bool pause();

 protected:
  void on_world_enter() override;
  void on_world_exit() override;
};

}  // namespace eng
