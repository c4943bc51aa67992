// OpenAL Soft backend. Distance attenuation and the spatial blend, which OpenAL does not have, are
// worked out by spatial_mix() as for the headless twin: the device gets, per source, a gain and a
// listener-relative direction (distance model off, sources relative to a listener at the origin).
// The engine is left-handed with +Z forward; OpenAL is right-handed and looks down -Z, so Z is
// negated.
#include "platform/openal_audio.h"

#include <cstdlib>
#include <filesystem>

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/fault.h"
#include "platform/headless_audio.h"
#include "platform/internal/audio/spatial_mix.h"
#include "platform/log.h"

namespace eng {

namespace {

// Sources kept for one-shots and clips at a point; when all sound, the oldest is taken over.
constexpr size_t kOneShotSources = 32;

// The text lands in the middle of the line check() logs, as in "OpenAL invalid value while
// playing".
const char* al_error_name(ALenum error) {
  switch (error) {
    case AL_INVALID_NAME:
      return "invalid name";
    case AL_INVALID_ENUM:
      return "invalid enum";
    case AL_INVALID_VALUE:
      return "invalid value";
    case AL_INVALID_OPERATION:
      return "invalid operation";
    case AL_OUT_OF_MEMORY:
      return "out of memory";
    default:
      return "unknown error";
  }
}

// Only Z changes sign: (1, 2, 3) becomes (1, 2, -3), and the engine's straight ahead (0, 0, 1)
// becomes OpenAL's (0, 0, -1).
Vec3 to_openal(Vec3 v) { return {v.x, v.y, -v.z}; }

// Gives each voice one OpenAL source for its main clip, and plays one-shots and clips at a point
// on a shared pool of sources. Clips are uploaded once and their buffers shared between sources.
// Settings and listener pose are kept here, and apply() turns them into source properties;
// update() repeats that for the voices and sounding shots. Two pauses overlap: a voice's own flag,
// and pause-all, which lists in held_ the sources it must resume. Code that stops, frees or
// individually pauses a source must also take it out of held_.
class OpenALAudio final : public AudioBackend {
 public:
  OpenALAudio(Log& log, ALCdevice* device, ALCcontext* context)
      : log_(log), device_(device), context_(context) {
    // spatial_mix() has already put distance into the gain, so OpenAL must not attenuate a second
    // time.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, 1);
    check("setting up the listener");
    // The pool does not grow past this size, so adding a source does not move the shots already in
    // it.
    pool_.reserve(kOneShotSources);
  }

  ~OpenALAudio() override {
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. These calls need the context, which is therefore destroyed after them, and the
    // device is closed last.
    for (auto& [id, v] : voices_)
      if (v.source) alDeleteSources(1, &v.source);
    for (OneShot& shot : pool_) alDeleteSources(1, &shot.source);
    for (auto& [clip, cached] : buffers_) alDeleteBuffers(1, &cached.buffer);
    check("closing");
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  AudioVoice create_voice() override {
    AudioVoice id = next_voice_++;
    Voice& v = voices_[id];
    alGenSources(1, &v.source);
    // The id stays valid with source 0. Methods that touch the device test for 0 first, so
    // settings, clip and pause flag still work on such a voice.
    if (!check("creating a source")) v.source = 0;  // the voice stays silent
    apply(v);
    return id;
  }

  void destroy_voice(AudioVoice id) override {
    Voice& v = voice(id);
    // Must come before the voice is erased: a shot still owned by it would make apply() look up a
    // missing voice and fault at the next update.
    release_one_shots(id);
    if (v.source) {
      alSourceStop(v.source);
      alDeleteSources(1, &v.source);
      // OpenAL may hand out a deleted source name again, and a stale entry would then resume an
      // unrelated source.
      held_.erase(v.source);
      check("deleting a source");
    }
    voices_.erase(id);
  }

  void set_clip(AudioVoice id, AudioClipRef clip) override {
    Voice& v = voice(id);
    // The same clip again leaves playback running.
    if (v.clip == clip) return;
    v.clip = std::move(clip);
    if (!v.source) return;
    // OpenAL rejects a buffer change on a playing or paused source, so it is stopped first.
    alSourceStop(v.source);
    held_.erase(v.source);
    // Buffer 0 detaches whatever was attached; it is used for a null clip, and buffer() also
    // returns it after a failed upload.
    alSourcei(v.source, AL_BUFFER, v.clip ? static_cast<ALint>(buffer(v.clip)) : 0);
    check("setting a clip");
  }

  AudioClipRef clip(AudioVoice id) const override { return voice(id).clip; }

  void set_settings(AudioVoice id, const VoiceSettings& settings) override {
    Voice& v = voice(id);
    v.settings = sanitized(settings, v.settings, log_);
    apply(v);
    // One-shots already sounding follow their voice's new volume, pitch and position at once. Free
    // shots have no owner and do not match.
    for (OneShot& shot : pool_)
      if (shot.owner == id) apply(shot);
  }

  VoiceSettings settings(AudioVoice id) const override { return voice(id).settings; }

  void play(AudioVoice id) override {
    Voice& v = voice(id);
    v.paused = false;
    if (!v.source || !v.clip) return;
    apply(v);
    // Playing a paused source would resume it midway; the rewind makes play() begin at the start
    // from any state.
    alSourceRewind(v.source);
    start(v.source);
    check("playing");
  }

  void stop(AudioVoice id) override {
    Voice& v = voice(id);
    v.paused = false;
    release_one_shots(id);
    if (!v.source) return;
    alSourceStop(v.source);
    held_.erase(v.source);
    check("stopping");
  }

  void pause(AudioVoice id) override {
    Voice& v = voice(id);
    v.paused = true;
    for_each_source(id, [this](ALuint source) {
      // A source held by pause-all is already paused, so for it just the entry in held_ is
      // removed.
      if (state(source) == AL_PLAYING) alSourcePause(source);
      held_.erase(source);  // the end of pause-all must not resume it
    });
    check("pausing");
  }

  void unpause(AudioVoice id) override {
    Voice& v = voice(id);
    // Without this return, unpausing a voice that was not paused would start sources that
    // pause-all is holding.
    if (!v.paused) return;
    v.paused = false;
    for_each_source(id, [this](ALuint source) {
      if (state(source) != AL_PAUSED) return;
      // During pause-all the source is handed over to held_ instead of being started. For example:
      // pause-all, pause(id), unpause(id) leaves it silent but listed, and the end of pause-all
      // starts it.
      if (paused_all_)
        held_.insert(source);
      else
        alSourcePlay(source);
    });
    check("unpausing");
  }

  bool is_playing(AudioVoice id) const override {
    const Voice& v = voice(id);
    if (!v.source || v.paused) return false;
    ALint s = state(v.source);
    // A voice silenced just by pause-all still counts as playing, because it will carry on by
    // itself.
    return s == AL_PLAYING || (s == AL_PAUSED && held_.contains(v.source));
  }

  double playback_time(AudioVoice id) const override {
    const Voice& v = voice(id);
    if (!v.source) return 0;
    ALfloat seconds = 0;
    alGetSourcef(v.source, AL_SEC_OFFSET, &seconds);
    return seconds;
  }

  void play_one_shot(AudioVoice id, AudioClipRef clip, float volume_scale) override {
    // Faults on an unknown id before a pooled source is taken, which might cut off another sound.
    voice(id);
    if (!clip) {
      log_.warning("Audio", "a one-shot was asked with no clip");
      return;
    }
    OneShot* shot = take_one_shot_source();
    // Null when the pool is empty and the device would not create a source; the sound is then
    // dropped.
    if (!shot) return;
    // Owner and scale are set before launch(), whose apply() reads them to find the settings and
    // the gain.
    shot->owner = id;
    shot->volume_scale = std::isfinite(volume_scale) ? std::max(volume_scale, 0.0f) : 1.0f;
    launch(*shot, std::move(clip));
  }

  void play_clip_at_point(AudioClipRef clip, Vec3 position, float volume) override {
    if (!clip) {
      log_.warning("Audio", "a clip at a point was asked with no clip");
      return;
    }
    OneShot* shot = take_one_shot_source();
    if (!shot) return;
    VoiceSettings s;
    s.position = position;
    s.volume = volume;
    s.spatial_blend = 1;
    shot->owner = kNoVoice;
    // A clip at a point has no voice to read from, so the shot carries its own checked settings
    // for later updates.
    shot->point = sanitized(s, VoiceSettings{}, log_);
    shot->volume_scale = 1;
    launch(*shot, std::move(clip));
  }

  void set_listener(Vec3 position, Quat rotation) override {
    // The pose is just stored. Sources are placed relative to the listener, so they hear of a move
    // the next time apply() runs, at the latest in update().
    listener_position_ = position;
    listener_rotation_ = rotation;
  }

  void set_listener_gain(float gain) override {
    // NaN and infinity leave the former gain in place; finite values are limited to 0..1.
    if (!std::isfinite(gain)) return;
    listener_gain_ = std::clamp(gain, 0.0f, 1.0f);
    alListenerf(AL_GAIN, listener_gain_);
    check("setting the listener gain");
  }

  float listener_gain() const override { return listener_gain_; }

  void set_paused_all(bool paused) override {
    if (paused == paused_all_) return;
    paused_all_ = paused;
    if (paused) {
      for_all_sources([this](ALuint source) {
        // Sources that are paused by their own voice or already finished are not listed, so the
        // resume below leaves them alone.
        if (state(source) != AL_PLAYING) return;
        alSourcePause(source);
        held_.insert(source);
      });
    } else {
      for (ALuint source : held_)
        if (state(source) == AL_PAUSED) alSourcePlay(source);
      held_.clear();
    }
    check(paused ? "pausing all" : "resuming all");
  }

  bool paused_all() const override { return paused_all_; }

  void update(double) override {
    for (OneShot& shot : pool_)
      if (shot.clip && state(shot.source) == AL_STOPPED) release(shot);
    for (auto& [id, v] : voices_) apply(v);
    for (OneShot& shot : pool_)
      if (shot.clip) apply(shot);
    check("updating");
  }

 private:
  struct Voice {
    VoiceSettings settings;
    AudioClipRef clip;
    // 0 when the device gave no source.
    ALuint source = 0;
    // The voice's own pause, separate from pause-all.
    bool paused = false;
  };
  struct OneShot {
    ALuint source = 0;
    AudioClipRef clip;            // null while the source is free
    AudioVoice owner = kNoVoice;  // none for a clip at a point
    VoiceSettings point;          // the settings of a clip at a point
    float volume_scale = 1;
    // Value of launches_ when the shot began; the smallest is the oldest.
    uint64_t started = 0;
  };
  struct CachedBuffer {
    AudioClipRef clip;  // keeps the clip, so its address cannot be reused by another
    ALuint buffer = 0;
  };

  Voice& voice(AudioVoice id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) fault(fmt::format("audio voice {} does not exist", id));
    return it->second;
  }
  const Voice& voice(AudioVoice id) const { return const_cast<OpenALAudio*>(this)->voice(id); }

  // Logs any pending OpenAL error; true when there was none.
  bool check(const char* what) {
    // alGetError also clears the error. An error stays pending until it is read, so it is reported
    // under the first check() after it, which may follow several calls.
    ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    log_.error("Audio", fmt::format("OpenAL {} while {}", al_error_name(error), what));
    return false;
  }

  static ALint state(ALuint source) {
    ALint s = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &s);
    return s;
  }

  // Starts a source, or starts it held when everything is paused.
  void start(ALuint source) {
    // alSourcePause has no effect on a source that is not playing, so it is played first and then
    // paused to reach the AL_PAUSED state that the resume looks for.
    alSourcePlay(source);
    if (!paused_all_) return;
    alSourcePause(source);
    held_.insert(source);
  }

  // The device buffer of a clip, made on first use and kept; 0 when the device refused it.
  ALuint buffer(const AudioClipRef& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.buffer;
    CachedBuffer cached{clip, 0};
    alGenBuffers(1, &cached.buffer);
    // Failures are not cached, so the next use of the clip tries again.
    if (!check("creating a buffer")) return 0;
    ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: one second of stereo at 22050 Hz is 44100 samples, or 88200 bytes.
    alBufferData(cached.buffer, format, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sample_rate);
    if (!check(fmt::format("loading clip '{}'", clip->name).c_str())) {
      alDeleteBuffers(1, &cached.buffer);
      return 0;
    }
    return buffers_.emplace(clip.get(), std::move(cached)).first->second.buffer;
  }

  void apply_mix(ALuint source, const VoiceSettings& s, float volume_scale, bool loop) {
    if (!source) return;
    AudioMix mix = audio::spatial_mix(s, volume_scale, listener_position_, listener_rotation_);
    Vec3 pan = to_openal(mix.pan);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // A zero pan puts the source at the listener's own position, which sounds centred.
    alSource3f(source, AL_POSITION, pan.x, pan.y, pan.z);
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, s.pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }

  void apply(Voice& v) { apply_mix(v.source, v.settings, 1, v.settings.loop); }

  void apply(OneShot& shot) {
    // An owned shot reads its voice's live settings, so the owner must still exist.
    const VoiceSettings& s = shot.owner == kNoVoice ? shot.point : voice(shot.owner).settings;
    // Shots do not loop even if their voice does; a looping one would not stop by itself and free
    // its source.
    apply_mix(shot.source, s, shot.volume_scale, false);
  }

  // A free pooled source, a new one while the pool is below its bound, or the oldest sounding one.
  OneShot* take_one_shot_source() {
    for (OneShot& shot : pool_)
      if (!shot.clip) return &shot;
    if (pool_.size() < kOneShotSources) {
      OneShot shot;
      alGenSources(1, &shot.source);
      if (check("creating a one-shot source")) {
        pool_.push_back(shot);
        return &pool_.back();
      }
    }
    // Also reached when creating a source failed below the bound: a sounding shot is then reused
    // if there is one.
    if (pool_.empty()) return nullptr;
    OneShot& oldest =
        *std::min_element(pool_.begin(), pool_.end(),
                          [](const OneShot& a, const OneShot& b) { return a.started < b.started; });
    // With 32 shots sounding that were started as 1 to 32, the next request cuts off number 1.
    release(oldest);
    return &oldest;
  }

  void launch(OneShot& shot, AudioClipRef clip) {
    // The buffer is fetched before the clip is moved into the shot. The source is new or released
    // here, so it accepts the change.
    alSourcei(shot.source, AL_BUFFER, static_cast<ALint>(buffer(clip)));
    shot.clip = std::move(clip);
    shot.started = ++launches_;
    // Applied before the start, so that the first moment is not heard with the mix of the source's
    // previous sound.
    apply(shot);
    start(shot.source);
    check("playing a one-shot");
  }

  void release(OneShot& shot) {
    // Stopped first, because the buffer cannot be detached while the source plays or is paused.
    alSourceStop(shot.source);
    alSourcei(shot.source, AL_BUFFER, 0);
    held_.erase(shot.source);
    // The null clip is what marks the source as free.
    shot.clip = nullptr;
    shot.owner = kNoVoice;
  }

  void release_one_shots(AudioVoice id) {
    for (OneShot& shot : pool_)
      if (shot.clip && shot.owner == id) release(shot);
  }

  template <class F>
  void for_each_source(AudioVoice id, F f) {
    Voice& v = voice(id);
    if (v.source) f(v.source);
    for (OneShot& shot : pool_)
      if (shot.clip && shot.owner == id) f(shot.source);
  }

  template <class F>
  void for_all_sources(F f) {
    for (auto& [id, v] : voices_)
      if (v.source) f(v.source);
    // Takes in clips at a point too, which for_each_source() passes over because they have no
    // owner.
    for (OneShot& shot : pool_)
      if (shot.clip) f(shot.source);
  }

  Log& log_;
  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<AudioVoice, Voice> voices_;
  std::vector<OneShot> pool_;
  std::unordered_map<const AudioClip*, CachedBuffer> buffers_;
  std::unordered_set<ALuint> held_;  // sources paused by pause-all, resumed at its end
  AudioVoice next_voice_ = 1;
  uint64_t launches_ = 0;
  Vec3 listener_position_{0, 0, 0};
  Quat listener_rotation_{1, 0, 0, 0};
  float listener_gain_ = 1;
  bool paused_all_ = false;
};

}  // namespace

OpenALOpen open_openal_audio(Log& log) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return {nullptr, "no audio output device could be opened"};
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    // The error is read before the device is closed, while it can still be asked.
    ALCenum error = alcGetError(device);
    alcCloseDevice(device);
    return {nullptr, fmt::format("the audio device refused a context (ALC error {:#x})", error)};
  }
  // The OpenALAudio constructor makes OpenAL calls, which act on the current context, so this has
  // to succeed first.
  if (!alcMakeContextCurrent(context)) {
    alcDestroyContext(context);
    alcCloseDevice(device);
    return {nullptr, "the audio context could not be made current"};
  }
  alGetError();  // start with no stale error
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  log.info("Audio", fmt::format("sound through OpenAL on '{}'", name ? name : "?"));
  // From here the backend owns device and context and closes them in its destructor; the failure
  // paths above clean up themselves.
  return {std::make_unique<OpenALAudio>(log, device, context), {}};
}

namespace {

// Whether this machine has anything OpenAL could play on: a sound card, or a PulseAudio or PipeWire
// server. Without one, probing the device only makes the sound libraries print errors of their own.
bool has_sound_output() {
  // The error_code overloads keep exists() from throwing on a path that cannot be examined; it
  // then counts as absent.
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ec)) return true;
  return false;
}

}  // namespace

// The caller gets a working backend in each case: the device when it opens, otherwise the headless
// one, with the reason logged.
std::unique_ptr<AudioBackend> open_audio_or_headless(Log& log) {
  if (!has_sound_output()) {
    log.info("Audio", "no sound card or sound server on this machine; sound is off");
    return std::make_unique<HeadlessAudio>(log);
  }
  OpenALOpen opened = open_openal_audio(log);
  if (opened.audio) return std::move(opened.audio);
  log.info("Audio", fmt::format("{}; sound is off", opened.reason));
  return std::make_unique<HeadlessAudio>(log);
}

}  // namespace eng
