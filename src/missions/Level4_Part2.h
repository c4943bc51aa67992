#pragma once
// The bullet-distance counter: after the first shot `bulletdistance` counts up from 0 to the first
// value above the target's distance from the player (500 a second in bullet time, else 10), and the
// guard turns from "Idle" to "IdleAim". Completes at 20 points.
#include <string_view>

#include "missions/MissionScript.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class Level4_Part2 : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::GameObject> soldier;
  eng::Ref<eng::Text> bulletdistance;
  float distance = 0;  // target to player at the start
  float initial = 0;   // the counter
  bool once = false;

  void start() override;
  void update() override;

 protected:
  // Plays the clip on the guards.
  virtual void guards(std::string_view clip);
  void count();
};
