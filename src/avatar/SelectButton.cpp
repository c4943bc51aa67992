/*
 * Turns a toggle being switched on into an avatar command taken from the object's own name. start
 * subscribes the handler, which either sets the shared LoadAllModule's nowCount and calls
 * SexChange, or splits the name and passes part and variant on. Some parts then also run a clip on
 * the tagged character.
 */
#include "avatar/SelectButton.h"

#include "avatar/AvatarParts.h"
#include "avatar/LoadAllModule.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/ui_controls.h"

void SelectButton::start() {
  game_object().require_component<eng::Toggle>().on_value_changed.add_listener(
      [self = eng::Ref<SelectButton>(this)](bool isOn) { self->OnValueChanged(isOn); });
}

void SelectButton::OnValueChanged(bool isOn) {
  // The event also reports switching off; ignoring that keeps a toggle that loses its selection
  // from applying its item again.
  if (!isOn) return;
  LoadAllModule& core = *LoadAllModule::_instance;
  const std::string& name = game_object().name();
  if (name == "boy") {
    core.nowCount = 1;
    core.SexChange();
    eng::log_info("SelectButton", "123");
  } else if (name == "girl") {
    core.nowCount = 0;
    core.SexChange();
    eng::log_info("SelectButton", "456");
  } else {
    const auto [part, variant] = avatar::part_and_variant(name);
    core.OnChangePeople(part, variant);
    // Parts other than these three change without a clip.
    if (part == "pants")
      PlayAnimation("item_pants");
    else if (part == "top")
      PlayAnimation("item_shirt");
    else if (part == "shoes")
      PlayAnimation("item_boots");
  }
}

void SelectButton::PlayAnimation(const std::string& animName) {
  eng::GameObject* player = eng::Engine::current().find_with_tag("Player");
  if (!player) eng::fault("no active object tagged \"Player\"");
  eng::Animation& animation = player->require_component<eng::Animation>();
  if (animation.is_playing(animName)) return;
  animation.play(animName);
  animation.play_queued("idle1");
}

ENG_REGISTER_TYPE(SelectButton, eng::Behaviour) {
  ENG_METHOD(OnValueChanged);
  ENG_METHOD(PlayAnimation);
  register_snake_copies(type);
}
