#pragma once
// A map button of the level-select template: opens once the stored total of stars reaches its
// threshold, then shows the stars earned on its levels and swaps between the map and its panel.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class MapSelect : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  int starsNum = 0;  // stars needed to open the map
  bool isSelect = false;
  int startNum = 1;  // the map's first and last level numbers
  int endNum = 3;
  eng::Ref<eng::GameObject> locks;
  eng::Ref<eng::GameObject> stars;
  eng::Ref<eng::GameObject> panel;
  eng::Ref<eng::GameObject> map;
  eng::Ref<eng::Text> starsText;

  void start() override;
  void Selected();
  void panelSelect();
};
