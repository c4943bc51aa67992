/*
 * Logs the unchanged score on a kill, then still calls ComlpleteFuction, as a kill that earns
 * points does.
 */
#include "missions/DamageManager2.h"

#include <string>

#include "missions/GuiScript.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/General.h"

void DamageManager2::AfterDead(int) {
  eng::log_info("DamageManager2", "Total Score" + std::to_string(General::score));
  GuiScript::Instance->ComlpleteFuction();
}

ENG_REGISTER_TYPE(DamageManager2, DamageManagerBase) { register_snake_copies(type); }
