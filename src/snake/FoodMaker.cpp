/*
 * Makes items from templates and drops them on the board. awake publishes the instance through
 * which the snake's contact code asks for more food; start finds the holder and then places the
 * first food, in that order because place parents to the holder.
 */
#include "snake/FoodMaker.h"

#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "platform/ui_graphics.h"
#include "services/CallAndroidUtil.h"

namespace {
constexpr float kCell = 30;
}  // namespace

void FoodMaker::awake() { _instance = this; }

void FoodMaker::start() {
  foodHolder = &eng::Ref<eng::GameObject>(eng::Engine::current().find("FoodHolder"))->transform();
  MakeFood(false);
}

void FoodMaker::MakeFood(bool isReward) {
  // The upper bound is exclusive, so five sprites give an index from 0 to 4.
  const int s = eng::Rand::range(0, static_cast<int>(foodSprites.size()));
  eng::GameObject& food = eng::instantiate(*foodTemplate);
  food.require_component<eng::Image>().sprite = eng::at(foodSprites, s).name();
  place(food);
  if (isReward) place(eng::instantiate(*rewardTemplate));
}

void FoodMaker::place(eng::GameObject& item) {
  item.transform().set_parent(foodHolder.get(), false);
  // With the default limits, columns run from 7 - 21 = -14 to 20 and rows from -11 to 10. In units
  // of 30 that is x from -420 to 600 and y from -330 to 300, local to the holder.
  const int cx = eng::Rand::range(xoffset - xlimit, xlimit);
  const int cy = eng::Rand::range(-ylimit, ylimit);
  item.transform().set_local_position({kCell * cx, kCell * cy, 0});
}

void FoodMaker::gg() {
  CallAndroidUtil::GetInstance().CallAndroid("chaping", {});
  eng::log_info("FoodMaker", "111");
}

ENG_REGISTER_TYPE(FoodMaker, eng::Behaviour) {
  ENG_STATIC(_instance);
  ENG_FIELD(xlimit);
  ENG_FIELD(ylimit);
  ENG_FIELD(xoffset);
  ENG_FIELD(foodTemplate);
  ENG_FIELD(rewardTemplate);
  ENG_FIELD(foodSprites);
  ENG_FIELD(foodHolder);
  ENG_METHOD(MakeFood);
  ENG_METHOD(gg);
  register_snake_copies(type);
}
