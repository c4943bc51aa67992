#pragma once
// The ejected shell: one of its sounds at each bounce, pitched with the game-time scale (not below
// 0.5), and an optional effect where it touches.
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "snake_copies/SnakeCarrier.h"

class ShellDrop : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::AudioSource> audiosource;
  eng::Ref<eng::GameObject> ParticleHit;
  std::vector<eng::ResourceRef<eng::AudioClip>> Sounds;

  void start() override;
  void update() override;
  void on_collision_enter(const eng::Collision& collision) override;
};
