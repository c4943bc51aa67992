#pragma once
// Shows the root of the on-screen touch controls half a second of game time after the scene starts.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class TouchGuiDelay : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> touchSystem;
  float timer = 0;

  void start() override;
  void update() override;
};
