#include "missions/DamageManagerBase.h"

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace {
// Builds whose targets ride a vehicle: the ragdoll rides it too and goes sooner.
bool rides_vehicle(int build) { return build == 8 || build == 12 || build == 15 || build == 19; }
}  // namespace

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
    if (rides_vehicle(eng::Scenes::build_index())) {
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
  type.field("hp", &DamageManagerBase::hp);
  type.field("deadbody", &DamageManagerBase::deadbody);
  type.field("car", &DamageManagerBase::car);
  type.field("ragdog", &DamageManagerBase::ragdog);
  type.field("distancedamage", &DamageManagerBase::distancedamage);
  type.receiver("ApplyDamage", static_cast<void (DamageManagerBase::*)(int, eng::Vec3, float, int)>(
                                   &DamageManagerBase::ApplyDamage));
  type.receiver("ApplyDamage",
                static_cast<void (DamageManagerBase::*)(int, eng::Vec3, float)>(&DamageManagerBase::ApplyDamage));
}
