/*
 * Aims anew at the player's current position each frame, so the shot follows a moving player until
 * a trigger contact ends it.
 */
#include "missions/EnemyBullet.h"

#include "missions/PlayerHealth.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/reflect.h"

void EnemyBullet::start() { player = eng::Engine::current().find_with_tag("Player"); }

void EnemyBullet::update() {
  const eng::Vec3 goal = tagged(player, "Player").transform().position();
  // Scaling by the frame time keeps the pace independent of the frame rate: speed 20 over a 0.05 s
  // frame gives a step of 1 unit.
  transform().set_position(eng::move_towards(transform().position(), goal, bulletSpeed * eng::Time::delta_time()));
}

void EnemyBullet::on_trigger_enter(eng::Collider& other) {
  if (!other.game_object().compare_tag("Player")) return;
  other.game_object().require_component<PlayerHealth>().ApplyDamage(kDamage);
  eng::destroy(game_object());
}

ENG_REGISTER_TYPE(EnemyBullet, MissionScript) {
  ENG_FIELD(bulletSpeed);
  ENG_FIELD(player);
  register_snake_copies(type);
}
