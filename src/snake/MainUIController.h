#pragma once
// The snake game's display: counts score and length, holds the pause and the wall setting for the
// head's rules, tints the board and names the stage as the score grows, and leads back home.
#include <vector>

#include "platform/behaviour.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class MainUIController : public SnakeCarrier<eng::Behaviour, snake_forms::kGameOver1> {
 public:
  static inline eng::Ref<MainUIController> _instance;
  // The display of the running game; faults when there is none.
  static MainUIController& Instance() { return *_instance; }

  bool hasBorder = true;
  bool isPause = false;
  int score = 0;
  int length = 0;
  eng::Ref<eng::Text> msgText;
  eng::Ref<eng::Text> scoreText;
  eng::Ref<eng::Text> lengthText;
  eng::Ref<eng::Image> pauseImage;
  std::vector<eng::ResourceRef<eng::Sprite>> pauseSprites;
  eng::Ref<eng::Image> bgImage;
  eng::Color tempColor{0, 0, 0, 0};

  void awake() override;
  void start() override;
  void update() override;
  void UpdateUI(int s, int l);
  void Pause();
  void Home();
};
