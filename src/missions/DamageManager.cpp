/*
 * Adds the points before calling ComlpleteFuction, so a score of 20 is already 30 by then.
 */
#include "missions/DamageManager.h"

#include "missions/GuiScript.h"
#include "platform/reflect.h"
#include "player/General.h"

void DamageManager::AfterDead(int) {
  General::score += 10;
  GuiScript::Instance->ComlpleteFuction();
}

ENG_REGISTER_TYPE(DamageManager, DamageManagerBase) { register_snake_copies(type); }
