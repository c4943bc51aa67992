/*
 * Copies the source's clip in start and again on every update, so a change of clip carries over,
 * and calls play while the source is playing.
 */
#include "player/AnimationClone.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/reflect.h"
#include "services/CallAndroidUtil.h"

eng::Animation* AnimationClone::follower() {
  auto* own = game_object().get_component<eng::Animation>();
  if (!own || !Source) return nullptr;
  own->clip = Source->clip;
  return own;
}

void AnimationClone::start() { follower(); }

void AnimationClone::update() {
  eng::Animation* own = follower();
  // A non-null follower also means that Source is set, so it needs no check here.
  if (own && Source->is_playing()) own->play();
}

void AnimationClone::gg() {
  CallAndroidUtil::GetInstance().CallAndroid("chaping", {});
  eng::log_info("AnimationClone", "111");
}

ENG_REGISTER_TYPE(AnimationClone, eng::Behaviour) {
  ENG_FIELD(Source);
  ENG_METHOD(gg);
  register_snake_copies(type);
}
