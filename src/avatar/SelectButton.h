#pragma once
// A toggle of the viewer, whose object name says what it does when switched on: "boy" or "girl"
// shows that avatar; part-variant ("hair-2") shows that variant on the avatar shown, and a pants,
// top or shoes variant plays its clip on the character tagged "Player".
#include <string>

#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class SelectButton : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void start() override;

  void OnValueChanged(bool isOn);
  // Plays `animName` at once unless it plays already, then "idle1" when it has finished.
  void PlayAnimation(const std::string& animName);
};
