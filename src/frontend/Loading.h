#pragma once
// The loading scene: sets game time back to normal, waits 5 seconds and loads the build the menu or
// the mission flow chose (MainMenuScript::leveltoload), asking for it again every frame until the
// scene changes.
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class Loading : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  float timer = 0;  // seconds left before the target build loads

  void start() override;
  void update() override;
  void InterstitialAdShow();
};
