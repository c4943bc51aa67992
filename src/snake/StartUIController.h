#pragma once
// The snake game's start screen: shows the last and the best result, keeps the chosen skin and the
// wall setting in the store, and starts the game.
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui_controls.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class StartUIController : public SnakeCarrier<eng::Behaviour, snake_forms::kNoStep> {
 public:
  eng::Ref<eng::Text> lastText;
  eng::Ref<eng::Text> bestText;
  eng::Ref<eng::Toggle> blue;
  eng::Ref<eng::Toggle> yellow;
  eng::Ref<eng::Toggle> border;
  eng::Ref<eng::Toggle> noBorder;

  void awake() override;
  void start() override;
  void BlueSelected(bool isOn);
  void YellowSelected(bool isOn);
  void BorderSelected(bool isOn);
  void NoBorderSelected(bool isOn);
  void StartGame();
};
