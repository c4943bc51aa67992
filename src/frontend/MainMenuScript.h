#pragma once
// The menu. Until the menu is built this holds the statics that carry the player's choice between
// the menu, the loading scene and the missions.
#include "platform/behaviour.h"

class MainMenuScript : public eng::Behaviour {
 public:
  static inline int leveltoload = 0;
  static inline bool levelsMenu = false;
  static inline bool splashcheck = true;
  static inline bool isShowLoadingAd = false;
  static inline bool once = false;
};
