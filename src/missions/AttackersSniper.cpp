/*
 * Answers trigger contacts with a single volley, guarded by the static hitplayer: start arms it
 * and the first contact clears it.
 */
#include "missions/AttackersSniper.h"

#include "missions/Attackers.h"
#include "platform/engine.h"
#include "platform/reflect.h"

void AttackersSniper::start() {
  // Statics outlive a scene, so each new start has to arm the volley again.
  hitplayer = true;
  attack = false;
  Target = eng::Engine::current().find_with_tag("Player");
  distanceToShoot = Attackers::draw_range();
}

void AttackersSniper::on_trigger_enter(eng::Collider& other) {
  if (other.game_object().compare_tag("NotHit")) eng::log_info("AttackersSniper", "NOT HIT");
  if (hitplayer) {
    distance = between(tagged(Target, "Player"), game_object());
    hitplayer = false;
    for (int i = 0; i < kVolley; ++i) eng::instantiate(*bullet, rayCastEmitter->position(), rayCastEmitter->rotation());
    escape = true;
    invoke<&AttackersSniper::LevelFailed>(kFailDelay);
  }
  // Later contacts come here too and reuse the distance from the volley: 30 against a range of 31
  // turns the enemy and plays the clip again.
  attack = distance <= distanceToShoot;
  if (attack) {
    enemy->transform().look_at(tagged(Target, "Player").transform().position());
    play(*enemy, "FireGun");
  }
}

ENG_REGISTER_TYPE(AttackersSniper, EscapeScript) {
  ENG_STATIC(escape);
  ENG_STATIC(hitplayer);
  ENG_STATIC(attack);
  ENG_FIELD(enemy);
  ENG_FIELD(Target);
  ENG_FIELD(rayCastEmitter);
  ENG_FIELD(bullet);
  ENG_FIELD(distanceToShoot);
  register_snake_copies(type);
}
