/*
 * Passes failures on to GuiScript and ties a runner's speed to his hit points.
 */
#include "missions/EscapeScript.h"

#include "missions/DamageManager.h"
#include "missions/GuiScript.h"
#include "platform/reflect.h"

void EscapeScript::LevelFailed() {
  // Must come first: FailFuction returns at once while the flag is false.
  GuiScript::failed = true;
  GuiScript::Instance->FailFuction();
}

int EscapeScript::slow_by_wounds(eng::GameObject& target) {
  const int hp = target.require_component<DamageManager>().hp;
  // Both tests run in turn: 250 hit points set 2.5 and then 2, while 500 or more leave the speed
  // alone.
  if (hp < 500) set_speed(target, 2.5f);
  if (hp < 300) set_speed(target, 2);
  return hp;
}

ENG_REGISTER_TYPE(EscapeScript, MissionScript) {
  ENG_FIELD(distance);
  ENG_METHOD(LevelFailed);
}
