#pragma once
// A score and best-distance display drawn over the view, with a score entry weighted by the shot's
// distance; each entry shows a pop-up of its distance and points for 3 seconds of game time.
#include <string>

#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class ScoreManager : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  std::string skin;  // the engine has no immediate-mode skins: the labels use the label style
  int Score = 0;
  float BestDistance = 0;
  float lastestDistance = 0;
  int scorePlus = 0;
  bool showdistance = false;
  float timeTemp = 0;  // game time when the pop-up was raised

  void start() override;
  void update() override;
  void on_gui() override;

  // Adds `score` × (the integer part of a tenth of `distance`, plus 1) × the distance factor (10
  // above 1500, 5 above 1000, 2 above 500, else 1). Every step saturates at the int limits and a
  // distance that is not a number counts as 0, so no distance overflows.
  void AddScore(int score, float distance);
};
