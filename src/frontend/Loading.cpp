#include "frontend/Loading.h"

#include "frontend/MainMenuScript.h"
#include "platform/engine.h"
#include "platform/reflect.h"

void Loading::start() {
  // Scenes are often left with game time stopped; the wait is in normal time.
  eng::Time::set_time_scale(1);
  timer = 5;
  invoke<&Loading::InterstitialAdShow>(0.1);
}

void Loading::update() {
  if (timer > 0) timer -= eng::Time::delta_time();
  if (timer <= 0) eng::Scenes::load(MainMenuScript::leveltoload);
}

void Loading::InterstitialAdShow() {
  if (MainMenuScript::isShowLoadingAd) MainMenuScript::isShowLoadingAd = false;
}

ENG_REGISTER_TYPE(Loading, eng::Behaviour) {
  ENG_FIELD(timer);
  ENG_METHOD(InterstitialAdShow);
  register_snake_copies(type);
}
