/*
 * Simulates audio playback without a device: voices, one-shots and clips at a point are positions
 * in time that update() moves on, and nothing is sounded. Playback calls are noted in a bounded
 * event list stamped with the clock, so what was asked for can be read back. Time moves on in
 * update() alone, so a clip reaches its end there and not between calls. mix() works out gain and
 * pan on request from a voice's settings and the stored listener pose.
 */
#include "platform/headless_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/fault.h"
#include "platform/internal/audio/spatial_mix.h"
#include "platform/log.h"

namespace eng {

namespace {

// Advances a playback position by dt at the pitch; false once a non-looping clip has run out.
bool advance(double& time, double dt, float pitch, const AudioClip& clip, bool loop) {
  time += dt * pitch;
  double length = clip.length();
  if (time < length) return true;
  // A clip of no length ends even when looping, since fmod by 0 would turn the position into NaN.
  if (!loop || length <= 0) return false;
  // A 2 s loop at 1.9 s moved on by 0.2 s reaches 2.1 and wraps to 0.1. fmod also copes with a
  // step longer than the whole clip.
  time = std::fmod(time, length);
  return true;
}

// The settings of a clip played at a point: fully positional, the usual distances, pitch 1.
VoiceSettings point_settings(Vec3 position, float volume) {
  VoiceSettings s;
  s.position = position;
  s.volume = volume;
  s.spatial_blend = 1;
  return s;
}

}  // namespace

HeadlessAudio::Voice& HeadlessAudio::voice(AudioVoice id) {
  auto it = voices_.find(id);
  // The return below relies on fault() not coming back, as the iterator is then the end.
  if (it == voices_.end()) fault(fmt::format("audio voice {} does not exist", id));
  return it->second;
}

const HeadlessAudio::Voice& HeadlessAudio::voice(AudioVoice id) const {
  return const_cast<HeadlessAudio*>(this)->voice(id);
}

void HeadlessAudio::record(AudioEventKind kind, AudioVoice id, const AudioClip* clip,
                           const VoiceSettings& s, float volume) {
  // Once the list is full the earliest events are kept, and later ones are just counted.
  if (events_.size() >= kKeptEvents) {
    ++dropped_events_;
    return;
  }
  events_.push_back(
      {kind, clock_, id, clip ? clip->name : std::string(), s.pitch, volume, s.position, s.muted});
}

AudioVoice HeadlessAudio::create_voice() {
  AudioVoice id = next_voice_++;
  voices_.emplace(id, Voice{});
  return id;
}

void HeadlessAudio::destroy_voice(AudioVoice id) {
  // Looked up for its fault on an unknown id; erase alone would pass over it silently.
  voice(id);
  voices_.erase(id);
}

void HeadlessAudio::set_clip(AudioVoice id, AudioClipRef clip) {
  Voice& v = voice(id);
  // Setting the same clip again must not interrupt it.
  if (v.clip == clip) return;
  // A new clip stops the old one, as changing a source's clip does.
  v.clip = std::move(clip);
  v.playing = false;
  v.time = 0;
}

AudioClipRef HeadlessAudio::clip(AudioVoice id) const { return voice(id).clip; }

void HeadlessAudio::set_settings(AudioVoice id, const VoiceSettings& settings) {
  Voice& v = voice(id);
  v.settings = sanitized(settings, v.settings, log_);
}

VoiceSettings HeadlessAudio::settings(AudioVoice id) const { return voice(id).settings; }

void HeadlessAudio::play(AudioVoice id) {
  Voice& v = voice(id);
  // The pause is lifted even when there is no clip, though no event is recorded then.
  v.paused = false;
  if (!v.clip) return;
  v.playing = true;
  v.time = 0;
  record(AudioEventKind::Play, id, v.clip.get(), v.settings, v.settings.volume);
}

void HeadlessAudio::stop(AudioVoice id) {
  Voice& v = voice(id);
  v.playing = false;
  v.paused = false;
  v.time = 0;
  v.one_shots.clear();
  record(AudioEventKind::Stop, id, nullptr, v.settings, v.settings.volume);
}

void HeadlessAudio::pause(AudioVoice id) {
  Voice& v = voice(id);
  v.paused = true;
  record(AudioEventKind::Pause, id, nullptr, v.settings, v.settings.volume);
}

void HeadlessAudio::unpause(AudioVoice id) {
  Voice& v = voice(id);
  v.paused = false;
  record(AudioEventKind::Unpause, id, nullptr, v.settings, v.settings.volume);
}

bool HeadlessAudio::is_playing(AudioVoice id) const {
  const Voice& v = voice(id);
  return v.playing && !v.paused;
}

double HeadlessAudio::playback_time(AudioVoice id) const { return voice(id).time; }

void HeadlessAudio::play_one_shot(AudioVoice id, AudioClipRef clip, float volume_scale) {
  Voice& v = voice(id);
  if (!clip) {
    log_.warning("Audio", "a one-shot was asked with no clip");
    return;
  }
  // A scale of -2 becomes 0, and NaN or infinity becomes 1.
  volume_scale = std::isfinite(volume_scale) ? std::max(volume_scale, 0.0f) : 1.0f;
  // Recorded before the clip is moved away, because the event copies its name. A voice volume of
  // 0.5 with a scale of 0.5 is noted as 0.25.
  record(AudioEventKind::OneShot, id, clip.get(), v.settings, v.settings.volume * volume_scale);
  v.one_shots.push_back({std::move(clip), 0});
}

void HeadlessAudio::play_clip_at_point(AudioClipRef clip, Vec3 position, float volume) {
  if (!clip) {
    log_.warning("Audio", "a clip at a point was asked with no clip");
    return;
  }
  VoiceSettings s = sanitized(point_settings(position, volume), VoiceSettings{}, log_);
  record(AudioEventKind::ClipAtPoint, kNoVoice, clip.get(), s, s.volume);
  points_.push_back({s, {std::move(clip), 0}});
}

void HeadlessAudio::set_listener(Vec3 position, Quat rotation) {
  listener_position_ = position;
  listener_rotation_ = rotation;
}

void HeadlessAudio::set_listener_gain(float gain) {
  listener_gain_ = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : listener_gain_;
}

void HeadlessAudio::update(double real_dt) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(real_dt > 0)) return;
  // The clock runs on during pause-all, so events recorded meanwhile still get advancing times.
  clock_ += real_dt;
  if (paused_all_) return;
  for (auto& [id, v] : voices_) {
    // A paused voice holds its one-shots as well as its main clip.
    if (v.paused) continue;
    if (v.playing && !advance(v.time, real_dt, v.settings.pitch, *v.clip, v.settings.loop)) {
      v.playing = false;
      v.time = 0;
    }
    const float pitch = v.settings.pitch;  // clang 14 cannot capture the structured binding itself
    // Each one-shot keeps its own position but moves at the voice's present pitch, and is dropped
    // at its end.
    std::erase_if(v.one_shots, [&](Layer& layer) { return !advance(layer.time, real_dt, pitch, *layer.clip, false); });
  }
  // Clips at a point belong to no voice, so pausing a voice does not hold them; pause-all does.
  std::erase_if(points_, [&](PointVoice& p) {
    return !advance(p.layer.time, real_dt, p.settings.pitch, *p.layer.clip, false);
  });
}

size_t HeadlessAudio::one_shots(AudioVoice id) const { return voice(id).one_shots.size(); }

AudioMix HeadlessAudio::mix(AudioVoice id) const {
  return audio::spatial_mix(voice(id).settings, 1, listener_position_, listener_rotation_);
}

}  // namespace eng
