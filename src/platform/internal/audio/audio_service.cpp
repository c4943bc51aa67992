/*
 * Keeps sources, their backend voices and the listeners in step. A source gets a voice when it
 * enters the world and gives it back when it leaves; plays and stops go through request, after
 * which stamp dates any new headless events. At the end of a frame every source and the hearing
 * listener are pushed to the backend before it advances, so the update works with current
 * positions.
 */
#include "platform/internal/audio/audio_service.h"

#include <algorithm>
#include <string_view>

#include "platform/openal_audio.h"
#include "platform/transform.h"
#include "platform/internal/world.h"

namespace eng {

namespace {

struct Placeholder {
  std::string_view name;
  SynthSound kind;
};

// The clip names the game's scenes use, made up when assets/audio has no file of that name.
constexpr Placeholder kPlaceholders[] = {
    {"gun_fire", SynthSound::Gunshot},     {"bolt_start", SynthSound::Click},
    {"bolt_end", SynthSound::Click},       {"reload_start", SynthSound::Click},
    {"reload_end", SynthSound::Click},     {"button", SynthSound::Click},
    {"count", SynthSound::Click},          {"shell_drop", SynthSound::Tink},
    {"hit_body", SynthSound::Click},       {"hit_wall", SynthSound::Click},
    {"hit_metal", SynthSound::Tink},       {"explosion", SynthSound::Gunshot},
};

std::unique_ptr<AudioBackend> open_backend(World& world) {
  if (world.options().devices) return open_audio_or_headless(world.log());
  return std::make_unique<HeadlessAudio>(world.log());
}

// Does nothing when the item is absent. The order of the rest is kept, which matters for
// listeners: the front one hears, and when it leaves the next in line takes over.
template <class T>
void erase_one(std::vector<T*>& list, T* item) {
  if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

}  // namespace

AudioService::AudioService(World& world)
    : world_(world), clips_(world.log()), backend_(open_backend(world)) {
  // Asks the backend itself, not the devices option, so a headless one is recognised however it
  // was opened.
  headless_ = dynamic_cast<HeadlessAudio*>(backend_.get());
  clips_.load_folder(world.options().assets_dir / "audio");
  // A loaded file wins over a placeholder: "gun_fire" is synthesized only if find has no such
  // clip, and a name in neither place gives null. The loader captures this, so it must not run
  // after the service is gone.
  world.resources().set_loader<AudioClip>([this](std::string_view name) -> AudioClipRef {
    std::string key(name);
    if (AudioClipRef clip = clips_.find(key)) return clip;
    for (const Placeholder& p : kPlaceholders)
      if (p.name == name) return clips_.find_or_synthesize(key, p.kind);
    return nullptr;
  });
}

void AudioService::enter(AudioSource& source) {
  source.voice_ = backend_->create_voice();
  sources_.push_back(&source);
  // The voice needs its clip and settings before play_on_awake can start it.
  sync(source);
  if (source.play_on_awake && source.clip) request([&](AudioBackend& b) { b.play(source.voice_); });
}

void AudioService::exit(AudioSource& source) {
  erase_one(sources_, &source);
  if (source.voice_ == kNoVoice) return;
  // Stop and destroy share one request, so their events get the same frame and time. Clearing
  // voice_ afterwards makes a second exit return early.
  request([&](AudioBackend& b) {
    if (b.is_playing(source.voice_)) b.stop(source.voice_);
    b.destroy_voice(source.voice_);
  });
  source.voice_ = kNoVoice;
}

void AudioService::enter(AudioListener& listener) { listeners_.push_back(&listener); }

void AudioService::exit(AudioListener& listener) { erase_one(listeners_, &listener); }

void AudioService::sync(AudioSource& source) {
  if (source.voice_ == kNoVoice) return;
  AudioClipRef wanted = source.clip.shared();
  // Compared first, so the sync of each frame does not set an unchanged clip again.
  if (backend_->clip(source.voice_) != wanted) backend_->set_clip(source.voice_, wanted);
  backend_->set_settings(source.voice_, source.wanted_settings());
}

void AudioService::stamp() {
  if (!headless_) return;
  const auto& events = headless_->events();
  const TimeState& time = world_.time();
  // The record's size is the index of the first undated event: with 3 records and 5 events, events
  // 3 and 4 are added. This relies on the event list only growing.
  for (size_t i = record_.size(); i < events.size(); ++i)
    record_.push_back({time.frame, time.readable_time(), events[i]});
}

void AudioService::follow_listener() {
  if (AudioListener* l = listener()) backend_->set_listener(l->transform().position(), l->transform().rotation());
}

void AudioService::end_frame(double real_delta) {
  for (AudioSource* s : sources_) sync(*s);
  follow_listener();
  backend_->update(real_delta);
}

ENG_REGISTER_SERVICE(AudioService);

}  // namespace eng
