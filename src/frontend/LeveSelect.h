#pragma once
// A level button of the level-select template. Its object's name is its level number, and the first
// button under the common parent is level 1, always open; a later level opens once the level before
// it has stars. An open button shows its picture, its number and one star icon per star earned.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class LeveSelect : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  bool isSelect = false;       // the level is open
  std::string levelBG;         // sprite shown once the level is open
  eng::Ref<eng::Image> image;  // the button's own image
  std::vector<eng::Ref<eng::GameObject>> stars;

  void awake() override;
  void start() override;
  void Selected();

 private:
  void show_open(int stars_earned);
};
