/*
 * Helpers through which mission scripts steer objects, read the score and raise the shared marks.
 * They keep no state of their own: it lives in the components they reach, in the statics of Gun,
 * General and GuiScript, and in the references and delays that callers pass in.
 */
#include "missions/MissionScript.h"

#include "missions/BezierMover.h"
#include "missions/GuiScript.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "player/General.h"
#include "player/Gun.h"

float MissionScript::between(const eng::GameObject& a, const eng::GameObject& b) {
  return glm::distance(a.transform().position(), b.transform().position());
}

void MissionScript::set_speed(eng::GameObject& object, float speed) { object.require_component<BezierMover>().speed = speed; }

void MissionScript::play(eng::GameObject& object, std::string_view clip) { object.require_component<eng::Animation>().play(clip); }

void MissionScript::enable_mover(eng::GameObject& object, bool enabled) {
  object.require_component<BezierMover>().set_enabled(enabled);
}

bool MissionScript::delay_over(float& delay) {
  if (!Gun::shot) return false;
  // Each call takes off one frame's time, so a delay's length depends on how often the caller
  // asks: 0.5 lasts 25 calls at 0.02 seconds a frame.
  if (delay > 0) delay -= eng::Time::delta_time();
  return delay <= 0;
}

void MissionScript::complete_at(int threshold) {
  // Only raises the mark; a score that falls again does not lower it, clear_marks does.
  if (General::score >= threshold) GuiScript::completed = true;
}

void MissionScript::drop_off(eng::GameObject& car, eng::GameObject& target) {
  enable_mover(car, false);
  target.set_active(true);
  play(target, "walk");
  set_speed(target, 1);
}

void MissionScript::clear_marks() {
  GuiScript::failed = false;
  GuiScript::completed = false;
}

eng::GameObject& MissionScript::tagged(eng::Ref<eng::GameObject>& ref, std::string_view tag) {
  // The result is kept in the caller's reference, so later calls skip the search while it stays
  // set.
  if (!ref) ref = eng::Engine::current().find_with_tag(tag);
  return *ref;
}

eng::Transform& MissionScript::tagged(eng::Ref<eng::Transform>& ref, std::string_view tag) {
  if (!ref) {
    eng::GameObject* found = eng::Engine::current().find_with_tag(tag);
    // Without the null test a missing object would be dereferenced here; an empty `ref` lets the
    // next call search again.
    ref = found ? &found->transform() : nullptr;
  }
  return *ref;
}

ENG_REGISTER_TYPE(MissionScript, eng::Behaviour) {}
