#include "missions/DamageManagerBase.h"

#include "missions/Builds.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reflect.h"

void DamageManagerBase::update() {
  if (hp <= 0) Dead(eng::Rand::range(0, static_cast<int>(deadbody.size())));
}

void DamageManagerBase::ApplyDamage(int damage, eng::Vec3 velosity, float distance, int suffix) {
  if (hp < 1) return;
  ApplyDamage(damage, velosity, distance);
  if (hp <= 0) Dead(suffix);
}

void DamageManagerBase::ApplyDamage(int damage, eng::Vec3, float distance) {
  if (hp < 1) return;
  hp -= damage;
  distancedamage = distance;
}

void DamageManagerBase::Dead(int suffix) {
  // Without any ragdoll template the target still leaves, so that its kill counts once and not
  // again in every frame after.
  bool leaves = deadbody.empty();
  if (suffix >= 0 && suffix < static_cast<int>(deadbody.size())) {
    eng::GameObject& body = eng::instantiate(*deadbody[static_cast<size_t>(suffix)], transform().position(),
                                             transform().rotation());
    // Where the target rides a vehicle, the ragdoll rides it too and goes sooner.
    if (builds::in(builds::kVehicle, eng::Scenes::build_index())) {
      ragdog = &body;
      // A vehicle build whose scene sets no vehicle keeps the ragdoll where it fell.
      if (car) body.transform().set_parent(&car->transform(), true);
      CopyTransformsRecurse(transform(), body);
      eng::destroy(body, 0.5);
    } else {
      CopyTransformsRecurse(transform(), body);
      eng::destroy(body, 5);
    }
    leaves = true;
  }
  if (leaves) {
    eng::destroy(game_object(), 1);
    game_object().set_active(false);
  }
  AfterDead(suffix);
}

void DamageManagerBase::CopyTransformsRecurse(eng::Transform& src, eng::GameObject& dst) {
  dst.transform().set_position(src.position());
  dst.transform().set_rotation(src.rotation());
  for (eng::Transform* child : dst.transform().children()) {
    for (eng::Transform* namesake : src.children())
      if (namesake->game_object().name() == child->game_object().name()) {
        CopyTransformsRecurse(*namesake, child->game_object());
        break;
      }
  }
}

ENG_REGISTER_TYPE(DamageManagerBase, eng::Behaviour) {
  ENG_FIELD(hp);
  ENG_FIELD(deadbody);
  ENG_FIELD(car);
  ENG_FIELD(ragdog);
  ENG_FIELD(distancedamage);
  type.receiver("ApplyDamage", static_cast<void (DamageManagerBase::*)(int, eng::Vec3, float, int)>(
                                   &DamageManagerBase::ApplyDamage));
  type.receiver("ApplyDamage",
                static_cast<void (DamageManagerBase::*)(int, eng::Vec3, float)>(&DamageManagerBase::ApplyDamage));
}
