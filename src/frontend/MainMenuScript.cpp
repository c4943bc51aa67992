#include "frontend/MainMenuScript.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(MainMenuScript, eng::Behaviour) {
  ENG_STATIC(leveltoload);
  ENG_STATIC(levelsMenu);
  ENG_STATIC(splashcheck);
  ENG_STATIC(isShowLoadingAd);
  ENG_STATIC(once);
}
