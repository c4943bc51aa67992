#pragma once
// The mission HUD: owns the mission's score and cash, pays 100 cash at each 100-point step (with a
// health gift in survival and a time gift in free mode), shows score, cash, clock, health, the
// distance to the target and a per-mission counter, shows the rifle chosen on the gun screen, and
// serves the zoom and sensitivity controls.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class General : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  static inline int cash = 0;   // earned in this mission; +100 per score step
  static inline int score = 0;  // zeroed when a mission starts
  static inline bool Active = true;  // the sensitivity button's toggle state

  eng::Ref<eng::GameObject> timegiven;    // free-mode notice "time given"
  eng::Ref<eng::GameObject> healthGiven;  // survival notice "health given"
  eng::Ref<eng::Image> HealthBar;         // shows the player's health / 100
  eng::Ref<eng::Text> Scoring;
  eng::Ref<eng::Text> timerBox;
  eng::Ref<eng::Text> counterbox;
  eng::Ref<eng::Text> cashtext;
  float timer = 0;  // seconds: the clock of survival and free mode
  eng::Ref<eng::GameObject> Player;  // the object tagged "Player"
  int initialScore = 99;             // the score the next step must exceed
  float globaltimer = 2;             // hides a notice when it runs out
  eng::Ref<eng::GameObject> Gun1;
  eng::Ref<eng::GameObject> Gun2;
  eng::Ref<eng::GameObject> Gun3;
  eng::Ref<eng::GameObject> Gun4;
  eng::Ref<eng::Text> DistanceToTarget;
  float DtoTarget = 0;
  eng::Ref<eng::GameObject> Enemy;  // optional: the target whose distance is shown
  eng::Ref<eng::GameObject> Ruler;
  eng::Ref<eng::Image> Zoomer;  // the zoom slider's image; the scrollbar is on its object
  eng::Ref<eng::GameObject> Touchpad;
  eng::Ref<eng::GameObject> Zoomrect;
  eng::Ref<eng::GameObject> TouchSensitivityPanel;
  eng::Ref<eng::GameObject> GunScript;  // carries the rifle's Gun
  eng::Ref<eng::GameObject> SensButton;

  void start() override;
  void update() override;

  void ZoomPanel();
  void OpenTouchPanel();
  void BackToGp();
  void SensbuttonOff();

 private:
  void show_selected_gun();
  void set_touchpad_sensitivity(float sensitivity);
  void show_distance();
  void run_notice_timer(eng::GameObject& notice);
  void take_score_step(int build);
};
