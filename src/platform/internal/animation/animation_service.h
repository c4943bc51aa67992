#pragma once
// The animation of one engine: the Animation components in the world advance in frame phase 7, and
// the events their states passed are called after all of them have moved. Clips load by name from
// scenes/animations/<name>.json the first time a scene or code asks for them.
#include <vector>

#include "platform/animation.h"
#include "platform/internal/world_service.h"

namespace eng {

class World;

class AnimationService : public WorldService {
 public:
  explicit AnimationService(World& world);

  void add(Animation& animation) { animations_.push_back(&animation); }
  void remove(Animation& animation);
  void advance(double game_delta) override;

 private:
  World& world_;
  std::vector<Animation*> animations_;
  std::vector<DueAnimationEvent> due_;
};

}  // namespace eng
