#pragma once
// The audio backend without a device: it keeps the playback position of every voice, advanced by
// update(real_dt) x pitch, ends non-looping clips and one-shots when they run out, and records each
// request (play, one-shot, stop, pause, unpause, clip at a point) for tests and the report.
#include <unordered_map>
#include <vector>

#include "platform/audio_backend.h"

namespace eng {

class HeadlessAudio final : public AudioBackend {
 public:
  // Like the log, the first kKeptEvents events are kept and the rest counted.
  static constexpr size_t kKeptEvents = 10000;

  explicit HeadlessAudio(Log& log) : log_(log) {}

  AudioVoice create_voice() override;
  void destroy_voice(AudioVoice voice) override;
  void set_clip(AudioVoice voice, AudioClipRef clip) override;
  AudioClipRef clip(AudioVoice voice) const override;
  void set_settings(AudioVoice voice, const VoiceSettings& settings) override;
  VoiceSettings settings(AudioVoice voice) const override;
  void play(AudioVoice voice) override;
  void stop(AudioVoice voice) override;
  void pause(AudioVoice voice) override;
  void unpause(AudioVoice voice) override;
  bool is_playing(AudioVoice voice) const override;
  double playback_time(AudioVoice voice) const override;
  void play_one_shot(AudioVoice voice, AudioClipRef clip, float volume_scale = 1) override;
  void play_clip_at_point(AudioClipRef clip, Vec3 position, float volume = 1) override;
  void set_listener(Vec3 position, Quat rotation) override;
  void set_listener_gain(float gain) override;
  float listener_gain() const override { return listener_gain_; }
  void set_paused_all(bool paused) override { paused_all_ = paused; }
  bool paused_all() const override { return paused_all_; }
  void update(double real_dt) override;

  const std::vector<AudioEvent>& events() const { return events_; }
  size_t dropped_events() const { return dropped_events_; }
  // Sum of the update steps so far.
  double clock() const { return clock_; }
  // One-shots of the voice still sounding.
  size_t one_shots(AudioVoice voice) const;
  // Clips at a point still sounding.
  size_t point_voices() const { return points_.size(); }
  // How the voice's own clip is heard from the listener (listener gain apart).
  AudioMix mix(AudioVoice voice) const;

 private:
  struct Layer {
    AudioClipRef clip;
    double time = 0;
  };
  struct Voice {
    VoiceSettings settings;
    AudioClipRef clip;
    bool playing = false;
    bool paused = false;
    double time = 0;
    std::vector<Layer> one_shots;
  };
  struct PointVoice {
    VoiceSettings settings;
    Layer layer;
  };

  Voice& voice(AudioVoice id);
  const Voice& voice(AudioVoice id) const;
  void record(AudioEventKind kind, AudioVoice id, const AudioClip* clip, const VoiceSettings& s,
              float volume);

  Log& log_;
  std::unordered_map<AudioVoice, Voice> voices_;
  std::vector<PointVoice> points_;
  AudioVoice next_voice_ = 1;
  Vec3 listener_position_{0, 0, 0};
  Quat listener_rotation_{1, 0, 0, 0};
  float listener_gain_ = 1;
  bool paused_all_ = false;
  double clock_ = 0;
  std::vector<AudioEvent> events_;
  size_t dropped_events_ = 0;
};

}  // namespace eng
