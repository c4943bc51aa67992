/*
 * Plays a random sound and spawns an optional effect at each collision, while update keeps the
 * sound source's pitch in step with slow motion. Sound needs both a source and a non-empty list;
 * the effect depends on neither.
 */
#include "player/ShellDrop.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reflect.h"

void ShellDrop::start() {
  auto* source = game_object().get_component<eng::AudioSource>();
  if (source && !Sounds.empty()) audiosource = source;
}

void ShellDrop::update() {
  // A time scale of 0.2 gives a pitch of 0.5, and a scale of 1 gives 1.
  if (audiosource && !Sounds.empty()) audiosource->pitch = std::max(eng::Time::time_scale(), 0.5f);
}

void ShellDrop::on_collision_enter(const eng::Collision&) {
  if (audiosource && !Sounds.empty())
    audiosource->play_one_shot(eng::at(Sounds, static_cast<size_t>(eng::Rand::range(0, static_cast<int>(Sounds.size())))));
  if (ParticleHit) {
    eng::GameObject& effect = eng::instantiate(*ParticleHit, transform().position(), transform().rotation());
    eng::destroy(effect, 3);
  }
}

ENG_REGISTER_TYPE(ShellDrop, eng::Behaviour) {
  ENG_FIELD(audiosource);
  ENG_FIELD(ParticleHit);
  ENG_FIELD(Sounds);
  register_snake_copies(type);
}
