#pragma once
// The menu (build 0): switches its panels, shows the splash overlay on the first entry of a run,
// stamps the first-run values of the store, runs the reward cool-downs while it is open, fills the
// mode panel and the mission list, and carries the player's choice to the loading scene in its
// statics. The mission half (buttons, briefings, locks) is in MainMenuMissions.cpp.
#include <vector>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/transform.h"
#include "platform/ui_controls.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class MainMenuScript : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  static inline int leveltoload = 0;       // the build the loading scene opens
  static inline bool levelsMenu = false;   // set by a mission's next button
  static inline bool splashcheck = true;   // show the splash overlay at the next start
  static inline bool isShowLoadingAd = false;
  static inline bool once = false;         // the mission list was reopened after a next button

  int counter = 0;       // chosen mode: 0 none, 1 free mode, 2 missions, 3 survival
  int levelcounter = 0;  // selected mission, 1 to 20, 0 none

  // Panels.
  eng::Ref<eng::GameObject> MainUI;
  eng::Ref<eng::GameObject> ModeUI;
  eng::Ref<eng::GameObject> LevelsUI;
  eng::Ref<eng::GameObject> QuitUI;
  eng::Ref<eng::GameObject> settingsui;
  eng::Ref<eng::GameObject> gunsui;
  eng::Ref<eng::GameObject> FG;
  eng::Ref<eng::GameObject> freecashpanel;
  eng::Ref<eng::GameObject> CashReward_Panel;
  eng::Ref<eng::GameObject> SPinPanel;
  eng::Ref<eng::GameObject> SplashScreen;
  eng::Ref<eng::AudioSource> buttonSound;

  // Cash and reward texts.
  eng::Ref<eng::Text> totalcash;
  eng::Ref<eng::Text> modecash;
  eng::Ref<eng::Text> levelcash;
  eng::Ref<eng::Text> moneyy;
  eng::Ref<eng::Text> statictimer;
  eng::Ref<eng::Text> rewardedtimer;
  eng::Ref<eng::Text> spintimer;
  eng::Ref<eng::Text> spins;
  eng::Ref<eng::Text> statics;
  eng::Ref<eng::Text> rewardeds;
  eng::Ref<eng::Selectable> spin;
  eng::Ref<eng::Selectable> staticb;
  eng::Ref<eng::Selectable> rewarded;

  // Mode panel.
  eng::Ref<eng::Text> modetitel;
  eng::Ref<eng::Text> modedetails;
  eng::Ref<eng::Text> modefinalbuton;
  eng::Ref<eng::Text> highscoretitle;
  eng::Ref<eng::Text> FreeScore;
  eng::Ref<eng::Text> SurvivalTimer;
  eng::Ref<eng::Image> freebutton;
  eng::Ref<eng::Image> levelsbutton;
  eng::Ref<eng::Image> survivalbutton;
  eng::Ref<eng::GameObject> modetonext;

  eng::Ref<eng::Transform> flare;  // optional
  eng::Ref<eng::Transform> set1;
  eng::Ref<eng::Transform> set2;
  eng::Ref<eng::Scrollbar> volume;
  eng::Ref<eng::ScrollRect> scroll;

  // Mission list: entry k-1 of each list is mission k; `locks` starts at mission 2.
  std::vector<eng::Ref<eng::Image>> buttons;
  std::vector<eng::Ref<eng::GameObject>> levelpictures;  // level1button ... level20button
  std::vector<eng::Ref<eng::GameObject>> locks;          // lock2 ... lock20
  eng::Ref<eng::GameObject> Loadlevelbtn;
  eng::Ref<eng::GameObject> LevelPLaytButton;
  eng::Ref<eng::Text> levelname;
  eng::Ref<eng::Text> leveldetails;
  eng::Ref<eng::Text> leveltitle;
  eng::Ref<eng::Text> subleveltext;

  void start() override;
  void update() override;

  // Timed calls.
  void SplashScreenShow();
  void SplashScreenHide();

  // Buttons.
  void Play();
  void Free();
  void Levels();
  void Survival();
  void modenext();
  void modeback();
  void ModeNext();
  void Backfrommode();
  void BackToMain();
  void backtomode();
  void MainPLayButton();
  void backtolevels();
  void GunsBack();
  void Settings();
  void Backtomain();
  void QuitButton();
  void QuitMenuYesButton();
  void QuitMenuNoButton();
  void freepanel();
  void backfromfree();
  void CashRewardExit();
  void RateUS();
  void shop();
  void PrivacyPolicy();
  void MoreGamesButton() {}
  void ad1Button() {}
  void ad2Button() {}
  void ShowAd() {}
  void HideAd() {}

  // Mission list buttons.
  void one() { select_mission(1); }
  void two() { select_mission(2); }
  void three() { select_mission(3); }
  void four() { select_mission(4); }
  void five() { select_mission(5); }
  void six() { select_mission(6); }
  void seven() { select_mission(7); }
  void eight() { select_mission(8); }
  void nine() { select_mission(9); }
  void ten() { select_mission(10); }
  void eleven() { select_mission(11); }
  void twelve() { select_mission(12); }
  void thirteen() { select_mission(13); }
  void fourteen() { select_mission(14); }
  void fifteen() { select_mission(15); }
  void sixteen() { select_mission(16); }
  void seventeen() { select_mission(17); }
  void eighten() { select_mission(18); }
  void ninteen() { select_mission(19); }
  void twenty() { select_mission(20); }
  void LevelCounternext();
  void LevelCounterPrevious();

 private:
  void button_sound();
  void show_cool_downs();
  void show_mode_panel();
  void select_mission(int mission);
  void show_mission_panel();
  void hide_open_locks();
};
