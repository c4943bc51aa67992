#pragma once
// The free-cash panel: the timed 10$ reward, the 30$ reward and the buttons that open and close the
// lucky wheel's panel. The handlers test nothing; the menu makes their buttons interactable.
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class FreePanelScript : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> spinpanel;
  eng::Ref<eng::GameObject> CashRewarded_Panel;
  eng::Ref<eng::Text> RewardGiven;
  eng::Ref<eng::AudioSource> buttonSound;

  void staticadd();
  void ViewAd();
  void spinbutton();
  void backfromSpin();
  void BackFromSpin() { backfromSpin(); }

 private:
  void give(int cash);
};
