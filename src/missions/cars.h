#pragma once
// The getaway vehicle: it drives off at 10 once the walking target has escaped, and halts for good
// at a "stopper" zone, where `bitch` shows up.
#include "missions/MissionScript.h"
#include "snake_copies/SnakeCarrier.h"

class cars : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> vehicel;  // with a path mover
  eng::Ref<eng::GameObject> bitch;    // shown when the vehicle halts

  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

 private:
  bool halted_ = false;  // a halted vehicle stays, though the escape still holds
};
