/*
 * Turns a bullet hit into scaled damage when a manager is known, then plays the sound and runs the
 * base hit either way.
 */
#include "player/HitZone.h"

#include "platform/reflect.h"
#include "player/AS_Bullet.h"

void HitZone::start() {
  // A manager that is already set is kept; RootObject is searched only when there is none.
  if (!damageManage && RootObject) damageManage = RootObject->get_component<DamageManager>();
}

void HitZone::OnHit(const eng::RaycastHit& hit, AS_Bullet& bullet) {
  float distance = glm::distance(bullet.pointShoot, hit.point);
  if (damageManage) {
    // The cast drops the fraction: a multiplier of 1.5 and a Damage of 25 give 37.
    int damage = static_cast<int>(DamageMult * static_cast<float>(bullet.Damage));
    eng::Vec3 velosity = bullet.transform().forward() * static_cast<float>(bullet.HitForce);
    damageManage->ApplyDamage(damage, velosity, distance, Suffix);
  }
  AddAudio(hit.point);
  AS_BulletHiter::OnHit(hit, bullet);
}

ENG_REGISTER_TYPE(HitZone, AS_BulletHiter) {
  ENG_FIELD(Suffix);
  ENG_FIELD(DamageMult);
  ENG_FIELD(damageManage);
}
