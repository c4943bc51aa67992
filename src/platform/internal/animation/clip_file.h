#pragma once
// Animation clip files: scenes/animations/<name>.json, read into AnimationClip.
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation.h"

namespace eng {

// Reads a clip from its file's text; nullptr with `error` set when the text is malformed.
std::shared_ptr<const AnimationClip> parse_animation_clip(std::string_view text, std::string_view name,
                                                          std::string& error);

}  // namespace eng
