/*
 * Plays the impact sound at the hit point, then runs the base hit.
 */
#include "player/Hit_Normal.h"

#include "platform/reflect.h"

void Hit_Normal::OnHit(const eng::RaycastHit& hit, AS_Bullet& bullet) {
  AddAudio(hit.point);
  AS_BulletHiter::OnHit(hit, bullet);
}

ENG_REGISTER_TYPE(Hit_Normal, AS_BulletHiter) {}
