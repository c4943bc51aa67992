/*
 * Supplies the effects that hit targets share: OnHit leaves a decal, and AddAudio creates a
 * separate sound object when called. Both are destroyed by a timer, so no one has to keep track of
 * them.
 */
#include "player/AS_BulletHiter.h"

#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/AS_Bullet.h"
#include "player/AS_SoundOnHit.h"

void AS_BulletHiter::awake() {
  if (!RootObject) RootObject = &transform().root()->game_object();
}

void AS_BulletHiter::OnHit(const eng::RaycastHit& hit, AS_Bullet& bullet) {
  if (!DecayFX) return;
  eng::GameObject& decal = eng::instantiate(*DecayFX, hit.point, eng::kIdentity);
  // Faces the decal along the flight, tipped downwards: a level flight (0, 0, 1) becomes (0, -0.2,
  // 1), about 11 degrees down.
  decal.transform().set_rotation(eng::look_rotation(bullet.transform().forward() - eng::Vec3(0, 0.2f, 0)));
  eng::destroy(decal, DecayDuration);
}

void AS_BulletHiter::AddAudio(eng::Vec3 point) {
  eng::GameObject& sound = eng::Engine::current().create_object("SoundHit");
  sound.transform().set_position(point);
  // Its sounds are in place before its start runs, which is after this call.
  sound.add_component<AS_SoundOnHit>().Sounds = Sounds;
  eng::destroy(sound, 3);
}

ENG_REGISTER_TYPE(AS_BulletHiter, eng::Behaviour) {
  ENG_FIELD(ParticleHit);
  ENG_FIELD(ParticleFlow);
  ENG_FIELD(ParticleLifeTime);
  ENG_FIELD(ParticleParticleFlowLifeTime);
  ENG_FIELD(RootObject);
  ENG_FIELD(DecayFX);
  ENG_FIELD(DecayDuration);
  ENG_FIELD(Sounds);
  register_snake_copies(type);
}
