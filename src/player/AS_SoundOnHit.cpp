/*
 * Plays one random impact clip when the object starts, then retunes the source every frame so that
 * the sound follows changes of the time scale.
 */
#include "player/AS_SoundOnHit.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace {
// A time scale of 0.2 gives pitch 0.5, while 0.8 gives 0.8.
float hit_pitch() { return std::max(eng::Time::time_scale(), 0.5f); }
}  // namespace

void AS_SoundOnHit::awake() {
  // The sound object needs its audio source.
  if (!game_object().get_component<eng::AudioSource>()) game_object().add_component<eng::AudioSource>();
}

void AS_SoundOnHit::start() {
  auto* source = game_object().get_component<eng::AudioSource>();
  // An empty list has to stop here, as the draw below would have no element to pick.
  if (!source || Sounds.empty()) return;
  audiosource = source;
  source->pitch = hit_pitch();
  source->play_one_shot(Sounds[static_cast<size_t>(eng::Rand::range(0, static_cast<int>(Sounds.size())))]);
}

void AS_SoundOnHit::update() {
  if (audiosource && !Sounds.empty()) audiosource->pitch = hit_pitch();
}

ENG_REGISTER_TYPE(AS_SoundOnHit, eng::Behaviour) {
  register_snake_copies(type);
  ENG_FIELD(audiosource);
  ENG_FIELD(Sounds);
}
