#pragma once
// Turns its object toward a target once, when it starts.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class PlayerView : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Target;

  void start() override;
};
