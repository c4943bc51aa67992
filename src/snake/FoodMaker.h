#pragma once
// The food placer of the snake game: puts food, and now and then a reward beside it, on random cells
// of the board. Nothing checks what a cell holds.
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/material.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "platform/transform.h"
#include "snake_copies/SnakeCarrier.h"

class FoodMaker : public SnakeCarrier<eng::Behaviour, snake_forms::kGameOver1> {
 public:
  static inline eng::Ref<FoodMaker> _instance;
  // The placer of the running game; faults when there is none.
  static FoodMaker& Instance() { return *_instance; }

  int xlimit = 21;  // cells
  int ylimit = 11;
  int xoffset = 7;
  eng::Ref<eng::GameObject> foodTemplate;
  eng::Ref<eng::GameObject> rewardTemplate;
  std::vector<eng::ResourceRef<eng::Sprite>> foodSprites;
  eng::Ref<eng::Transform> foodHolder;

  void awake() override;
  void start() override;
  void MakeFood(bool isReward);
  // Asks the host for an interstitial; a handler the scene may bind.
  void gg();

 private:
  // Parents an item to the holder and puts it on a random cell.
  void place(eng::GameObject& item);
};
