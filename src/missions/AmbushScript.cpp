/*
 * Supplies the steps of an ambush: start resets the delay, hold_idle poses the enemies, and wake
 * hands each one to SetEnemy.
 */
#include "missions/AmbushScript.h"

#include "missions/Attackers.h"
#include "missions/Mover.h"
#include "platform/navigation.h"
#include "platform/reflect.h"

void AmbushScript::start() {
  clear_marks();
  delay = kDelay;
}

void AmbushScript::SetEnemy(eng::GameObject* Enemy) {
  if (!Enemy) return;
  Enemy->require_component<Attackers>().set_enabled(true);
  auto& agent = Enemy->require_component<eng::NavMeshAgent>();
  agent.set_enabled(true);
  Enemy->require_component<Mover>().set_enabled(true);
  agent.speed = kAgentSpeed;
}

// The list must hold at least five live enemies, since slots 0 to 4 are read directly. With six,
// the loop runs once, for slot 5.
void AmbushScript::hold_idle(std::span<eng::Ref<eng::GameObject>* const> enemies) {
  play(**enemies[0], "Idle1");
  play(**enemies[2], "Idle");
  play(**enemies[1], "Idle2");
  play(**enemies[3], "Idle1");
  play(**enemies[4], "Idle");
  for (size_t i = 5; i < enemies.size(); ++i) play(**enemies[i], "Idle2");
}

// An enemy that is gone arrives in SetEnemy as null and is skipped, so the others still wake.
void AmbushScript::wake(std::span<eng::Ref<eng::GameObject>* const> enemies) {
  for (eng::Ref<eng::GameObject>* enemy : enemies) SetEnemy(enemy->get());
}

ENG_REGISTER_TYPE(AmbushScript, MissionScript) {
  ENG_FIELD(enemy1);
  ENG_FIELD(enemy2);
  ENG_FIELD(enemy3);
  ENG_FIELD(enemy4);
  ENG_FIELD(enemy5);
  ENG_FIELD(enemy6);
  ENG_FIELD(delay);
}
