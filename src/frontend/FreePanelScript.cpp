/*
 * Pays out cash rewards and opens or closes the wheel's panel. Both reward handlers go through
 * give, which adds the cash and shows the message, and then store their own cool-down.
 */
#include "frontend/FreePanelScript.h"

#include <string>

#include "frontend/SettingKeys.h"
#include "platform/engine.h"
#include "platform/reflect.h"

namespace {

constexpr int kTimedCash = 10;
constexpr int kRewardCash = 30;
// These are the starting values written to the stored timers; nothing here counts them down.
constexpr float kTimedCashCoolDown = 60;
constexpr float kRewardCoolDown = 150;

}  // namespace

void FreePanelScript::staticadd() {
  give(kTimedCash);
  keys::write(keys::kStaticTimer, kTimedCashCoolDown);
}

void FreePanelScript::ViewAd() {
  give(kRewardCash);
  keys::write(keys::kRewardedTimer, kRewardCoolDown);
  // Game time returns to normal speed here, whatever it was before; staticadd leaves it alone.
  eng::Time::set_time_scale(1);
}

void FreePanelScript::spinbutton() {
  buttonSound->play();
  spinpanel->set_active(true);
}

void FreePanelScript::backfromSpin() {
  buttonSound->play();
  spinpanel->set_active(false);
}

void FreePanelScript::give(int cash) {
  buttonSound->play();
  keys::add(keys::kCash, cash);
  CashRewarded_Panel->set_active(true);
  RewardGiven->text = "You Have Been Rewarded " + std::to_string(cash) + "$ Cash !!!";
}

ENG_REGISTER_TYPE(FreePanelScript, eng::Behaviour) {
  ENG_FIELD(spinpanel);
  ENG_FIELD(CashRewarded_Panel);
  ENG_FIELD(RewardGiven);
  ENG_FIELD(buttonSound);
  ENG_METHOD(staticadd);
  ENG_METHOD(ViewAd);
  ENG_METHOD(spinbutton);
  ENG_METHOD(backfromSpin);
  ENG_METHOD(BackFromSpin);
  register_snake_copies(type);
}
