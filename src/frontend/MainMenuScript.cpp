/*
 * Drives the menu by letting button handlers change a little state and having update turn that
 * state into what is shown. The handlers switch panels and set counter; on the next frame
 * show_mode_panel derives texts, button colours and, for free mode and survival, the build to load
 * from it. Forward and back handlers branch on counter too, because missions pass through LevelsUI
 * on the way to gunsui while the other two modes skip it. Cash, cool-downs and best results stay
 * in the settings store and are read from there again each frame. start must run first, since it
 * resets counter and the panels and stamps the first-run timers that update counts down.
 */
#include "frontend/MainMenuScript.h"

#include <string>

#include "frontend/DailyBonus.h"
#include "frontend/SettingKeys.h"
#include "missions/Builds.h"
#include "missions/GuiScript.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/text_format.h"

namespace {

// Channels run from 0 to 1, so a red of 100 out of 255 is about 0.39 and tints the chosen button
// cyan.
constexpr eng::Color kChosenMode{100 / 255.f, 1, 1, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr float kSplashSeconds = 4;
constexpr float kFirstStaticTimer = 60;
constexpr float kFirstRewardedTimer = 150;
constexpr float kFlareDegrees = 2.5f;
constexpr float kSetDegrees = 2;

std::string cash_text() { return std::to_string(keys::read(keys::kCash)); }

// Stores the reduced value before returning it, so a cool-down resumes where it stood when the
// menu is opened again. With 60 stored and a frame of 0.02 s, it writes and returns 59.98.
float cool_down(const keys::FloatKey& key) {
  const float left = keys::read(key) - eng::Time::delta_time();
  keys::write(key, left);
  return left;
}

void spin_about_z(eng::Transform& t, float degrees) { t.rotate({0, 0, degrees}); }

}  // namespace

void MainMenuScript::start() {
  eng::Time::set_time_scale(1);  // scenes are often left while game time stands at 0
  isShowLoadingAd = true;
  eng::Application::set_sleep_timeout(-1);
  keys::write(keys::kActive, 1);
  // splashcheck is static, so its value outlasts this menu object and is still there when the
  // scene is loaded again. Both calls are queued here, the hide four seconds after the start.
  if (splashcheck) {
    invoke<&MainMenuScript::SplashScreenShow>(0);
    invoke<&MainMenuScript::SplashScreenHide>(kSplashSeconds);
  }
  if (levelsMenu) scroll->set_enabled(true);
  // A missing flag reads 0, so a fresh store enters this block and gets cool-downs of 60 and 150
  // seconds. Later starts skip it, otherwise each visit to the menu would restart both waits. The
  // spin timer is not stamped and begins at its missing value of 0.
  if (keys::read(keys::kFirstTimer) != 1) {
    const std::string now = eng::format_date(eng::Engine::current().local_now());
    keys::write(keys::kPlayDate, now);
    keys::write(keys::kTime, now);
    keys::write(keys::kTimeHr, now);
    keys::write(keys::kStaticTimer, kFirstStaticTimer);
    keys::write(keys::kRewardedTimer, kFirstRewardedTimer);
    keys::write(keys::kFirstTimer, 1);
  }
  // No mode is chosen on entry, which makes show_mode_panel ask for one and hide the button that
  // leads on.
  counter = 0;
  // Re-arms the check in update that opens the mission list after a next button; as a static it
  // would otherwise keep true from the previous visit.
  once = false;
  levelcounter = 0;
  // update copies the scrollbar to the listener, so this also puts the sound at full volume on
  // each entry to the menu.
  volume->set_value(1);
  MainUI->set_active(true);
  ModeUI->set_active(false);
  LevelsUI->set_active(false);
  QuitUI->set_active(false);
  // These three labels get the balance as it is at the start, while update refreshes moneyy every
  // frame.
  const std::string cash = cash_text();
  totalcash->text = cash;
  modecash->text = cash;
  levelcash->text = cash;
}

void MainMenuScript::update() {
  show_cool_downs();
  show_mission_panel();
  show_mode_panel();
  if (flare) spin_about_z(*flare, kFlareDegrees);
  moneyy->text = cash_text();
  spin_about_z(*set1, kSetDegrees);
  spin_about_z(*set2, -kSetDegrees);
  eng::AudioListener::set_volume(volume->value());
  scroll->set_enabled(true);
  // once makes this a single switch. Without it the block would repeat on each frame while
  // nextbool is true, hiding MainUI again as soon as the player went back to it.
  if (GuiScript::nextbool && !once) {
    FG->set_active(true);
    MainUI->set_active(false);
    LevelsUI->set_active(true);
    once = true;
  }
  hide_open_locks();
}

// The cool-downs fall by the frame time with no lower bound; a reward is available at 0 or less.
void MainMenuScript::show_cool_downs() {
  // The returned time is not needed: the spin button follows DailyBonus::LetsSpin and not this
  // timer.
  cool_down(keys::kSpinTimer);
  const float static_left = cool_down(keys::kStaticTimer);
  const float rewarded_left = cool_down(keys::kRewardedTimer);
  statictimer->text = eng::format_fixed(static_left, 0);
  rewardedtimer->text = eng::format_fixed(rewarded_left, 0);

  // SpinningWheel::end_use clears LetsSpin after a finished use, which disables the button here
  // and brings the two waiting texts back on the next frame.
  spin->interactable = DailyBonus::LetsSpin;
  spintimer->set_enabled(!DailyBonus::LetsSpin);
  spins->set_enabled(!DailyBonus::LetsSpin);

  // This test and the two below it are opposites, so the texts disappear on the same frame the
  // button becomes usable. At exactly 0 the button is already active.
  staticb->interactable = static_left <= 0;
  statictimer->set_enabled(static_left > 0);
  statics->set_enabled(static_left > 0);

  rewarded->interactable = rewarded_left <= 0;
  rewardedtimer->set_enabled(rewarded_left > 0);
  rewardeds->set_enabled(rewarded_left > 0);
}

// Runs after the mission panel, so the mode's build wins in free mode and survival. The best-result
// texts show exactly in their own mode.
void MainMenuScript::show_mode_panel() {
  // Hiding modetonext keeps the player from going on before a mode is picked.
  if (counter == 0) {
    modedetails->text = "请选择";
    highscoretitle->set_enabled(false);
    modetonext->set_active(false);
  } else {
    modetonext->set_active(true);
  }
  FreeScore->set_enabled(counter == 1);
  SurvivalTimer->set_enabled(counter == 3);
  // Repainting all three buttons from counter clears the previous choice without remembering it;
  // with counter at 0 all are white.
  freebutton->color = counter == 1 ? kChosenMode : kWhite;
  levelsbutton->color = counter == 2 ? kChosenMode : kWhite;
  survivalbutton->color = counter == 3 ? kChosenMode : kWhite;
  if (counter == 1) {
    // Set here as well as in Free, because modenext and modeback can reach this mode by changing
    // counter alone. Survival is handled the same way below.
    leveltoload = builds::kFreeMode;
    modetitel->text = "选择狙击枪";
    modedetails->text = "选择适合你的狙击枪来完成任务吧！！！";
    highscoretitle->set_enabled(true);
    FreeScore->text = std::to_string(keys::read(keys::kFreeScore));
    highscoretitle->text = "";
    modefinalbuton->text = "";
  } else if (counter == 2) {
    // leveltoload is left alone in this branch, since the build depends on the mission and not on
    // the mode.
    modetitel->text = "移速";
    modedetails->text = "以职业狙击手的身份开始你的职业生涯 !!!";
    highscoretitle->set_enabled(false);
    modefinalbuton->text = "开始";
  } else if (counter == 3) {
    leveltoload = builds::kSurvival;
    modetitel->text = "存活";
    modedetails->text = "尽可能长时间消灭敌人";
    highscoretitle->set_enabled(true);
    // The best time is stored as a float and shown without decimals, followed by the unit for
    // seconds.
    SurvivalTimer->text = eng::format_fixed(keys::read(keys::kSurvivalTime), 0) + "  秒";
    highscoretitle->text = "最大存活时间";
    modefinalbuton->text = "开始";
  }
}

void MainMenuScript::SplashScreenShow() { SplashScreen->set_active(true); }
void MainMenuScript::SplashScreenHide() { SplashScreen->set_active(false); }

void MainMenuScript::button_sound() { buttonSound->play(); }

void MainMenuScript::Play() {
  ModeUI->set_active(true);
  MainUI->set_active(false);
  button_sound();
}

void MainMenuScript::Free() {
  leveltoload = builds::kFreeMode;
  counter = 1;
}

// Unlike Free and Survival this picks no build; the mission table gives each mission its own.
void MainMenuScript::Levels() {
  button_sound();
  counter = 2;
}

void MainMenuScript::Survival() {
  leveltoload = builds::kSurvival;
  counter = 3;
  button_sound();
}

// Steps forward through the modes and stops at 3; from 0 the first press selects free mode. The
// panel follows on the next update.
void MainMenuScript::modenext() {
  button_sound();
  if (counter != 3) ++counter;
}

void MainMenuScript::modeback() {
  button_sound();
  if (counter != 1) --counter;
}

// Free mode and survival already have their build and go straight to gunsui. The other branch
// opens the mission list with FG behind it and with Loadlevelbtn hidden at first.
void MainMenuScript::ModeNext() {
  if (counter == 1 || counter == 3) {
    FG->set_active(false);
    ModeUI->set_active(false);
    gunsui->set_active(true);
  } else {
    FG->set_active(true);
    ModeUI->set_active(false);
    LevelsUI->set_active(true);
    Loadlevelbtn->set_active(false);
  }
}

void MainMenuScript::Backfrommode() {
  button_sound();
  ModeUI->set_active(false);
  MainUI->set_active(true);
}

// Also closes LevelsUI, so it works from the mission list as well as from the mode panel, which is
// all that Backfrommode closes.
void MainMenuScript::BackToMain() {
  button_sound();
  ModeUI->set_active(false);
  LevelsUI->set_active(false);
  MainUI->set_active(true);
}

void MainMenuScript::backtomode() {
  button_sound();
  FG->set_active(false);
  LevelsUI->set_active(false);
  ModeUI->set_active(true);
}

void MainMenuScript::MainPLayButton() {
  FG->set_active(false);
  gunsui->set_active(true);
}

void MainMenuScript::backtolevels() {
  button_sound();
  gunsui->set_active(false);
  LevelsUI->set_active(true);
}

// Mirrors the branch in ModeNext: modes 1 and 3 return to the mode panel, missions return to the
// list and need FG switched on again because MainPLayButton turned it off.
void MainMenuScript::GunsBack() {
  button_sound();
  if (counter == 1 || counter == 3) {
    gunsui->set_active(false);
    ModeUI->set_active(true);
  } else {
    FG->set_active(true);
    gunsui->set_active(false);
    LevelsUI->set_active(true);
  }
}

// Opens on top of whatever is showing; no other panel is hidden, so closing it needs no record of
// where the player was.
void MainMenuScript::Settings() {
  button_sound();
  settingsui->set_active(true);
}

// Closes the settings panel only. BackToMain, which differs just in letter case, is the one that
// switches between the main panels.
void MainMenuScript::Backtomain() {
  button_sound();
  settingsui->set_active(false);
}

void MainMenuScript::QuitButton() {
  button_sound();
  QuitUI->set_active(true);
}

void MainMenuScript::QuitMenuYesButton() {
  button_sound();
  eng::Application::quit();
}

// Puts game time back to normal speed and shows MainUI whatever panel was open before the
// question.
void MainMenuScript::QuitMenuNoButton() {
  button_sound();
  eng::Time::set_time_scale(1);
  QuitUI->set_active(false);
  MainUI->set_active(true);
}

void MainMenuScript::freepanel() {
  button_sound();
  freecashpanel->set_active(true);
}

void MainMenuScript::backfromfree() {
  button_sound();
  freecashpanel->set_active(false);
}

// One press closes the reward message and, if it is showing, the spin panel as well.
void MainMenuScript::CashRewardExit() {
  button_sound();
  if (SPinPanel->active_in_hierarchy()) SPinPanel->set_active(false);
  CashReward_Panel->set_active(false);
}

void MainMenuScript::RateUS() { button_sound(); }
void MainMenuScript::shop() { button_sound(); }
void MainMenuScript::PrivacyPolicy() { button_sound(); }

// Names the members for the reflection layer. The entries must match the spelling in the header,
// odd ones such as eighten and ninteen included, so a rename has to be made in both places.
ENG_REGISTER_TYPE(MainMenuScript, eng::Behaviour) {
  ENG_STATIC(leveltoload);
  ENG_STATIC(levelsMenu);
  ENG_STATIC(splashcheck);
  ENG_STATIC(isShowLoadingAd);
  ENG_STATIC(once);

  ENG_FIELD(counter);
  ENG_FIELD(levelcounter);
  ENG_FIELD(MainUI);
  ENG_FIELD(ModeUI);
  ENG_FIELD(LevelsUI);
  ENG_FIELD(QuitUI);
  ENG_FIELD(settingsui);
  ENG_FIELD(gunsui);
  ENG_FIELD(FG);
  ENG_FIELD(freecashpanel);
  ENG_FIELD(CashReward_Panel);
  ENG_FIELD(SPinPanel);
  ENG_FIELD(SplashScreen);
  ENG_FIELD(buttonSound);
  ENG_FIELD(totalcash);
  ENG_FIELD(modecash);
  ENG_FIELD(levelcash);
  ENG_FIELD(moneyy);
  ENG_FIELD(statictimer);
  ENG_FIELD(rewardedtimer);
  ENG_FIELD(spintimer);
  ENG_FIELD(spins);
  ENG_FIELD(statics);
  ENG_FIELD(rewardeds);
  ENG_FIELD(spin);
  ENG_FIELD(staticb);
  ENG_FIELD(rewarded);
  ENG_FIELD(modetitel);
  ENG_FIELD(modedetails);
  ENG_FIELD(modefinalbuton);
  ENG_FIELD(highscoretitle);
  ENG_FIELD(FreeScore);
  ENG_FIELD(SurvivalTimer);
  ENG_FIELD(freebutton);
  ENG_FIELD(levelsbutton);
  ENG_FIELD(survivalbutton);
  ENG_FIELD(modetonext);
  ENG_FIELD(flare);
  ENG_FIELD(set1);
  ENG_FIELD(set2);
  ENG_FIELD(volume);
  ENG_FIELD(scroll);
  ENG_FIELD(buttons);
  ENG_FIELD(levelpictures);
  ENG_FIELD(locks);
  ENG_FIELD(Loadlevelbtn);
  ENG_FIELD(LevelPLaytButton);
  ENG_FIELD(levelname);
  ENG_FIELD(leveldetails);
  ENG_FIELD(leveltitle);
  ENG_FIELD(subleveltext);

  ENG_METHOD(SplashScreenShow);
  ENG_METHOD(SplashScreenHide);
  ENG_METHOD(Play);
  ENG_METHOD(Free);
  ENG_METHOD(Levels);
  ENG_METHOD(Survival);
  ENG_METHOD(modenext);
  ENG_METHOD(modeback);
  ENG_METHOD(ModeNext);
  ENG_METHOD(Backfrommode);
  ENG_METHOD(BackToMain);
  ENG_METHOD(backtomode);
  ENG_METHOD(MainPLayButton);
  ENG_METHOD(backtolevels);
  ENG_METHOD(GunsBack);
  ENG_METHOD(Settings);
  ENG_METHOD(Backtomain);
  ENG_METHOD(QuitButton);
  ENG_METHOD(QuitMenuYesButton);
  ENG_METHOD(QuitMenuNoButton);
  ENG_METHOD(freepanel);
  ENG_METHOD(backfromfree);
  ENG_METHOD(CashRewardExit);
  ENG_METHOD(RateUS);
  ENG_METHOD(shop);
  ENG_METHOD(PrivacyPolicy);
  ENG_METHOD(MoreGamesButton);
  ENG_METHOD(ad1Button);
  ENG_METHOD(ad2Button);
  ENG_METHOD(ShowAd);
  ENG_METHOD(HideAd);
  ENG_METHOD(one);
  ENG_METHOD(two);
  ENG_METHOD(three);
  ENG_METHOD(four);
  ENG_METHOD(five);
  ENG_METHOD(six);
  ENG_METHOD(seven);
  ENG_METHOD(eight);
  ENG_METHOD(nine);
  ENG_METHOD(ten);
  ENG_METHOD(eleven);
  ENG_METHOD(twelve);
  ENG_METHOD(thirteen);
  ENG_METHOD(fourteen);
  ENG_METHOD(fifteen);
  ENG_METHOD(sixteen);
  ENG_METHOD(seventeen);
  ENG_METHOD(eighten);
  ENG_METHOD(ninteen);
  ENG_METHOD(twenty);
  ENG_METHOD(LevelCounternext);
  ENG_METHOD(LevelCounterPrevious);
  register_snake_copies(type);
}
