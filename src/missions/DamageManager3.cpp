/*
 * Ignores the ragdoll index: whichever body fell, 20 points are added before ComlpleteFuction is
 * called.
 */
#include "missions/DamageManager3.h"

#include "missions/GuiScript.h"
#include "platform/reflect.h"
#include "player/General.h"

void DamageManager3::AfterDead(int) {
  General::score += 20;
  GuiScript::Instance->ComlpleteFuction();
}

ENG_REGISTER_TYPE(DamageManager3, DamageManagerBase) { register_snake_copies(type); }
