#include "frontend/MainMenuScript.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(MainMenuScript, eng::Behaviour) {
  type.static_field("leveltoload", &MainMenuScript::leveltoload);
  type.static_field("levelsMenu", &MainMenuScript::levelsMenu);
  type.static_field("splashcheck", &MainMenuScript::splashcheck);
  type.static_field("isShowLoadingAd", &MainMenuScript::isShowLoadingAd);
  ENG_STATIC(once);
}
