/*
 * Loads clips for the resource system and moves the animations that are in the world. Advance
 * makes two passes: first every animation counted at the start moves and adds its passed events to
 * one shared list, then those events are called. Handlers therefore see the moved poses, and can
 * add or remove animations without disturbing the first pass.
 */
#include "platform/internal/animation/animation_service.h"

#include "platform/internal/files.h"

#include <algorithm>

#include "platform/internal/animation/clip_file.h"
#include "platform/internal/world.h"

namespace eng {

ENG_REGISTER_SERVICE(AnimationService);

namespace {

// A clip name is a file name inside the animations folder.

}  // namespace

AnimationService::AnimationService(World& world) : world_(world) {
  world.resources().set_loader<AnimationClip>([&world](std::string_view name) -> std::shared_ptr<const AnimationClip> {
    if (!plain_file_name(name)) return nullptr;
    const auto file = world.options().scenes_dir / "animations" / (std::string(name) + ".json");
    std::error_code ec;
    // A missing file gives null without a message here, while one that cannot be read or parsed is
    // logged below.
    if (!std::filesystem::exists(file, ec)) return nullptr;
    std::string error;
    std::optional<std::string> text = read_text_file(file, error);
    auto clip = text ? parse_animation_clip(*text, name, error) : nullptr;
    if (!clip) world.log().error("AnimationClip", "animations/" + std::string(name) + ".json: " + error);
    return clip;
  });
}

void AnimationService::remove(Animation& animation) { std::erase(animations_, &animation); }

void AnimationService::advance(double game_delta) {
  const auto dt = static_cast<float>(game_delta);
  // With no game time passing, poses, fades and queues stand still.
  if (!(dt > 0)) return;
  due_.clear();
  // Animations entering the world during this pass (an event's instantiation) wait for the next.
  const size_t count = animations_.size();
  // Indexed, with the size tested again, so the list may grow or shrink during the pass.
  for (size_t i = 0; i < count && i < animations_.size(); ++i) animations_[i]->advance(dt, due_);
  // An earlier event may have destroyed an animation or taken it out of the world; its remaining
  // events are then dropped.
  for (const DueAnimationEvent& d : due_)
    if (auto* animation = dynamic_cast<Animation*>(world_.resolve(d.animation)); animation && animation->in_world())
      animation->fire(*d.event, *d.clip);
}

}  // namespace eng
