#pragma once
// Base of the hit receivers: behaviours on colliders that bullets can hit. The bullet calls OnHit
// for each hit it hands on, and reads the effect templates and the target's root object.
#include <vector>

#include "platform/audio_types.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "snake_copies/SnakeCarrier.h"

class AS_Bullet;

class AS_BulletHiter : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> ParticleHit;
  eng::Ref<eng::GameObject> ParticleFlow;
  float ParticleLifeTime = 5;
  float ParticleParticleFlowLifeTime = 5;
  eng::Ref<eng::GameObject> RootObject;  // the target; the root of the hierarchy when the scene leaves it empty
  eng::Ref<eng::GameObject> DecayFX;
  float DecayDuration = 10;
  std::vector<eng::ResourceRef<eng::AudioClip>> Sounds;

  void awake() override;
  // The decal at the hit point; the receivers add their own steps before it.
  virtual void OnHit(const eng::RaycastHit& hit, AS_Bullet& bullet);
  // The impact sound: a short-lived "SoundHit" object at the point.
  void AddAudio(eng::Vec3 point);
};
