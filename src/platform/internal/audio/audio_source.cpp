/*
 * Turns a source's fields and calls into operations on the voice that AudioService gives it
 * between entering and leaving the world. Calls that start a sound on that voice sync the fields
 * first and warn when there is no voice; stop, pause and unpause then return quietly. Everything
 * that plays or halts a sound goes through the service's request, so that it is recorded.
 */
#include "platform/audio.h"

#include <fmt/format.h>

#include "platform/reflect.h"
#include "platform/transform.h"
#include "platform/internal/audio/audio_service.h"
#include "platform/internal/world.h"

namespace eng {

namespace {

AudioService& audio() { return current_world().service<AudioService>(); }

// False, with a warning line, for a source outside the world: it has no voice and stays silent.
bool can_sound(const AudioSource& source, const char* what) {
  if (source.voice() != kNoVoice) return true;
  current_world().log().warning(
      "AudioSource", fmt::format("{} on '{}': the source is disabled or its object inactive; nothing plays",
                                 what, source.game_object().name()));
  return false;
}

}  // namespace

// Values go out unclamped, with the position taken from the transform at the time of the call. The
// clip is not part of the settings; sync sets it separately.
VoiceSettings AudioSource::wanted_settings() const {
  VoiceSettings s;
  s.volume = volume;
  s.pitch = pitch;
  s.loop = loop;
  s.position = transform().position();
  s.spatial_blend = spatial_blend;
  s.min_distance = min_distance;
  s.max_distance = max_distance;
  s.muted = mute;
  return s;
}

void AudioSource::on_world_enter() { audio().enter(*this); }
void AudioSource::on_world_exit() { audio().exit(*this); }

void AudioSource::play() {
  if (!can_sound(*this, "play")) return;
  AudioService& service = audio();
  // Without this, a clip or volume assigned just before play would reach the voice only at the end
  // of the frame.
  service.sync(*this);
  service.request([&](AudioBackend& b) { b.play(voice_); });
}

void AudioSource::stop() {
  if (voice_ == kNoVoice) return;
  audio().request([&](AudioBackend& b) { b.stop(voice_); });
}

void AudioSource::pause() {
  if (voice_ == kNoVoice) return;
  audio().request([&](AudioBackend& b) { b.pause(voice_); });
}

void AudioSource::unpause() {
  if (voice_ == kNoVoice) return;
  audio().request([&](AudioBackend& b) { b.unpause(voice_); });
}

// The voice is tested first, so a source outside the world answers false without asking the
// backend.
bool AudioSource::is_playing() const { return voice_ != kNoVoice && audio().backend().is_playing(voice_); }

double AudioSource::time() const { return voice_ == kNoVoice ? 0.0 : audio().backend().playback_time(voice_); }

void AudioSource::play_one_shot(const ResourceRef<AudioClip>& one_shot, float volume_scale) {
  play_one_shot(one_shot.shared(), volume_scale);
}

void AudioSource::play_one_shot(AudioClipRef one_shot, float volume_scale) {
  if (!can_sound(*this, "play_one_shot")) return;
  AudioService& service = audio();
  service.sync(*this);
  // Moving out of a captured reference works because request calls the lambda exactly once, before
  // it returns.
  service.request([&](AudioBackend& b) { b.play_one_shot(voice_, std::move(one_shot), volume_scale); });
}

void AudioSource::play_clip_at_point(const ResourceRef<AudioClip>& clip, Vec3 position, float volume) {
  play_clip_at_point(clip.shared(), position, volume);
}

// Uses no source's voice, so there is nothing to sync and no can_sound check: the clip, position
// and volume go straight to the backend.
void AudioSource::play_clip_at_point(AudioClipRef clip, Vec3 position, float volume) {
  audio().request([&](AudioBackend& b) { b.play_clip_at_point(std::move(clip), position, volume); });
}

// Of the methods, only play and stop are registered; pausing and one-shots are reached from C++
// code.
ENG_REGISTER_TYPE(AudioSource, Component) {
  ENG_FIELD(clip);
  ENG_FIELD(volume);
  ENG_FIELD(pitch);
  ENG_FIELD(loop);
  ENG_FIELD(play_on_awake);
  ENG_FIELD(spatial_blend);
  ENG_FIELD(min_distance);
  ENG_FIELD(max_distance);
  ENG_FIELD(mute);
  ENG_METHOD(play);
  ENG_METHOD(stop);
}

}  // namespace eng
