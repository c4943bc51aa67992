#include "missions/GuiScript.h"

#include "platform/reflect.h"

void GuiScript::start() { Instance = this; }

void GuiScript::ComlpleteFuction() {}

void GuiScript::FailFuction() {}

ENG_REGISTER_TYPE(GuiScript, eng::Behaviour) {
  type.method("ComlpleteFuction", &GuiScript::ComlpleteFuction);
  type.method("FailFuction", &GuiScript::FailFuction);
  type.static_field("Instance", &GuiScript::Instance);
  type.static_field("completed", &GuiScript::completed);
  type.static_field("failed", &GuiScript::failed);
  type.static_field("nextbool", &GuiScript::nextbool);
}
