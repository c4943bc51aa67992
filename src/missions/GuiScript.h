#pragma once
// The mission flow: one in each mission scene (survival and free mode included). After each kill it
// decides from the score whether the mission is complete (unlock key, cash, panels); it handles the
// failures that the mission scripts, the enemy sniper and the player's health report; and it serves
// the panel buttons. Its statics are the mission's shared flags.
#include <string>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class GuiScript : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  static inline eng::Ref<GuiScript> Instance;  // the current mission's flow, set when it starts
  static inline bool completed = false;
  static inline bool failed = false;
  static inline bool nextbool = false;

  eng::Ref<eng::GameObject> Pauseui;
  eng::Ref<eng::GameObject> CompleteUI;
  eng::Ref<eng::GameObject> FailUI;
  eng::Ref<eng::GameObject> QuitUI;
  eng::Ref<eng::GameObject> TouchSensitivityPanel;
  eng::Ref<eng::GameObject> ZoomRect;
  eng::Ref<eng::GameObject> ActionCameraa;
  eng::Ref<eng::GameObject> Gunn;
  eng::Ref<eng::GameObject> generalScript;
  eng::Ref<eng::GameObject> buttonsound;

  int currentlevelno = 0;
  float delaytimer = 3;
  bool levelonce = false;
  bool cashonce = false;

  void start() override;
  void ComlpleteFuction();
  void Preferences();
  void FailFuction();

  // Targets of timed calls.
  void ActionCameraActive();
  void ZoomDeactive();
  void CompleteActive();
  void FailActive();
  void PauseActive();
  void PauseDeactive();
  void removeAdmobeBannerAd() {}

  // Panel buttons.
  void PauseButton();
  void ResumeButton();
  void RestartButton();
  void NextButton();
  void MainMenuButton();
  void QuitYesButton();
  void QuitNoButton();

  // Ad hooks bound by the scene.
  void AdmobelargeBannerAd() {}
  void ShowAd() {}
  void MoreGames() {}
  void scopPanel() {}
  void VideoelseAdmobeAd();

 private:
  void open_panel(eng::GameObject& panel, const char* log_line);
  void clear_zoom();
  void play_button_sound();
  void add_mission_cash();
};
