#pragma once
// The waypoints of a closed route, in order; after the last one the route runs on to the first.
// Several path movers may share one container.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/transform.h"
#include "snake_copies/SnakeCarrier.h"

class AIWayPoints : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  std::vector<eng::Ref<eng::Transform>> waypoints;
  bool check = false;  // reverses the list at start: the movers travel the loop the other way

  void start() override;
};
