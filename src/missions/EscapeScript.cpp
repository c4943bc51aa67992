#include "missions/EscapeScript.h"

#include "missions/BezierMover.h"
#include "missions/GuiScript.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/General.h"
#include "player/Gun.h"

void EscapeScript::LevelFailed() {
  GuiScript::failed = true;
  GuiScript::Instance->FailFuction();
}

float EscapeScript::between(const eng::GameObject& a, const eng::GameObject& b) {
  return glm::distance(a.transform().position(), b.transform().position());
}

void EscapeScript::set_speed(eng::GameObject& object, float speed) { object.require_component<BezierMover>().speed = speed; }

void EscapeScript::play(eng::GameObject& object, std::string_view clip) { object.require_component<eng::Animation>().play(clip); }

void EscapeScript::enable_mover(eng::GameObject& object, bool enabled) {
  object.require_component<BezierMover>().set_enabled(enabled);
}

bool EscapeScript::delay_over(float& delay) {
  if (!Gun::shot) return false;
  if (delay > 0) delay -= eng::Time::delta_time();
  return delay <= 0;
}

void EscapeScript::complete_at(int threshold) {
  if (General::score >= threshold) GuiScript::completed = true;
}

ENG_REGISTER_TYPE(EscapeScript, eng::Behaviour) {
  ENG_FIELD(distance);
  ENG_METHOD(LevelFailed);
}
