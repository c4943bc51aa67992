/*
 * Each hit lowers the one static health value, sets the view's shake, and from 0 down raises the
 * failed flag before calling FailFuction.
 */
#include "missions/PlayerHealth.h"

#include "missions/GuiScript.h"
#include "platform/reflect.h"
#include "player/CameraSHake.h"

void PlayerHealth::ApplyDamage(int i) {
  health -= static_cast<float>(i);
  shaker->require_component<CameraSHake>().shake = 0.02f;
  if (health <= 0) {
    GuiScript::failed = true;
    GuiScript::Instance->FailFuction();
  }
}

ENG_REGISTER_TYPE(PlayerHealth, eng::Behaviour) {
  ENG_FIELD(shaker);
  ENG_METHOD(ApplyDamage);
  ENG_STATIC(health);
  register_snake_copies(type);
}
